// The buttons at the foot of the screens that follow a battle. After one tap they are dead until the next context.
// They belong to the screens they were set up for: while a screen of anything else covers those, they are out of sight
// and out of reach.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class UIButton;
class MenuContextData;
class VisibilityBroker;

class PostBattleQuickNav : public Component
{
public:
    struct Context
    {
        Callback OnPlayAgain, OnMainMenu, OnNext;
        // The one record that the screens of the sequence are shown with.
        std::weak_ptr<const MenuContextData> Screens;
    };

    static void Describe(Type<PostBattleQuickNav>& type);

    void SetContext(Context value);
    void OnPlayAgain() { Trigger(context.OnPlayAgain); }
    void OnMainMenu() { Trigger(context.OnMainMenu); }
    void OnNext() { Trigger(context.OnNext); }
    // Run once a frame, before the broker applies its requests: the bar hides itself while its screens are covered.
    void FollowScreens(VisibilityBroker& broker);

private:
    void Update() override;
    void Trigger(Callback action);
    bool AreScreensInSight() const;
    void EnableButtons(bool enabled) const;

    Handle<UIButton> PlayAgain, MainMenu, MainMenuWide, MainMenuSuperWide, Next;
    Context context;
};

} // namespace glimmets
