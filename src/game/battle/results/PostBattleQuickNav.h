// The buttons at the foot of the screens that follow a battle. After one tap they are dead until the next context.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class UIButton;

class PostBattleQuickNav : public Component
{
public:
    struct Context
    {
        Callback OnPlayAgain, OnMainMenu, OnNext;
    };

    static void Describe(Type<PostBattleQuickNav>& type);

    void SetContext(Context value);
    void OnPlayAgain() { Trigger(context.OnPlayAgain); }
    void OnMainMenu() { Trigger(context.OnMainMenu); }
    void OnNext() { Trigger(context.OnNext); }

private:
    void Update() override;
    void Trigger(Callback action);
    void EnableButtons(bool enabled) const;

    Handle<UIButton> PlayAgain, MainMenu, MainMenuWide, MainMenuSuperWide, Next;
    Context context;
};

} // namespace glimmets
