// The card that a completed tutorial step shows. A battle stands still behind it.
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
        explicit FTUEMenuContextData(FTUE::StepData::UI card) : card(std::move(card)) {}

        FTUE::StepData::UI card;
    };

    static void Describe(Type<FTUEMenu>& type);

    Routine OnPrepare(MenuContext context, Callback doAbort) override;
    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    void OnPress();

private:
    void ShowMedia(const FTUE::StepData::UI& card);

    Handle<Label> header;
    Handle<Label> info;
    Handle<Label> action;
    Handle<TextureWidget> image;
    Handle<UIVideoLoader> video;
    Handle<SceneObject> locator;
    Handle<SceneObject> spawnedAnimationObject;
};

} // namespace glimmets
