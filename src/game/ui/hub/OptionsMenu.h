// The game's settings: the two volumes, the player's account and name, and a way to send feedback.
#pragma once

#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
class Slider;
} // namespace engine

namespace glimmets
{

class OptionsMenu : public MenuBase
{
public:
    struct OptionsMenuContext : MenuContextData
    {
        bool displayDebug = false;
    };

    static void Describe(Type<OptionsMenu>& type);

    void Show(const MenuContext& context) override;
    /// Saves the player in the background.
    MenuContext Hide() override;

    void OnVolumeMusicChange();
    void OnVolumeSfxChange();
    void OnRaveButtonClicked();
    void OnChangeName();
    void OnOpenFeedbackPopup();

private:
    Handle<Slider> musicSlider;
    Handle<Slider> sfxSlider;
    Handle<SceneObject> debugOption;
    Handle<Label> raveButtonText;
    Handle<SceneObject> changeNamePanel;
};

} // namespace glimmets
