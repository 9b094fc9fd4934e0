// The card that a completed tutorial step shows: its texts, and a video, a picture or an animation. A battle stands
// still behind it, and closing it, by its button or the back key, tells the tutorial so.
#pragma once

#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/tutorial/FTUEManager.h"
#include "game/ui/widgets/UIVideoLoader.h"

namespace glimmets
{

class FTUEMenu : public MenuBase
{
public:
    struct FTUEMenuContextData : MenuContextData
    {
        explicit FTUEMenuContextData(FTUE::StepData step) : step(std::move(step)) {}

        /// The step that was completed.
        FTUE::StepData step;
    };

    static void Describe(Type<FTUEMenu>& type);

    Routine OnPrepare(MenuContext context, Callback doAbort) override;
    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    void OnNavigationBack() override;
    /// The close button.
    void OnPress();

private:
    void ShowMedia(const FTUE::StepData::UI& card);
    float TimeScaleToGiveBack() const;

    Handle<Label> header;
    Handle<Label> info;
    Handle<Label> action;
    Handle<Label> buttonText;
    Handle<TextureWidget> image;
    Handle<UIVideoLoader> video;
    Handle<SceneObject> locator;
    Handle<SceneObject> spawnedAnimationObject;
    std::shared_ptr<FTUEMenuContextData> context;
    // What the game ran at when the card came; a card beneath this one may have stopped it already.
    std::optional<float> timeScaleFound;
};

} // namespace glimmets
