// The texts that sweep over a battle and then remove themselves. None of them takes a touch or the back key.
#pragma once

#include "engine/animation/Animation.h"
#include "engine/widgets/text/Label.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class ArenaMessagePopup : public MenuBase
{
public:
    enum class EMessageType
    {
        Positive,
        Negative
    };

    struct MessageContext : MenuContextData
    {
        std::string message;
        // It stays at least as long as its clip.
        float duration = 1.5f;
        bool shouldLocalize = true;
        bool showBossBanner = false;
        EMessageType type = EMessageType::Positive;
    };

    static void Describe(Type<ArenaMessagePopup>& type);

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    void OnNavigationBack() override {}
    bool IsMessageAnimating() const { return isMessageAnimating; }

private:
    Routine Animate(float duration);

    // By message type. Each holds a label, on its own band.
    std::vector<Handle<SceneObject>> banners;
    Handle<SceneObject> bossBanner;
    Handle<Animation> messageAnim;
    Handle<AnimationClip> messageAnimClip;
    bool isMessageAnimating = false;
};

class ArenaGreatShotPopup : public MenuBase
{
public:
    struct ArenaGreatShotText : MenuContextData
    {
        explicit ArenaGreatShotText(std::string message = {}) : message(std::move(message)) {}

        // A text key.
        std::string message;
    };

    static void Describe(Type<ArenaGreatShotPopup>& type);

    void Show(const MenuContext& context) override;
    void OnNavigationBack() override {}

private:
    Routine Animate();

    Handle<Label> label;
    Handle<Animation> greatShotAnim;
    Handle<AnimationClip> greatShotAnimClip;
};

// Shows only what its template holds, and stays until it is removed.
class ArenaVictoryOverlay : public MenuBase
{
public:
    void Show(const MenuContext&) override {}
    void OnNavigationBack() override {}
};

} // namespace glimmets
