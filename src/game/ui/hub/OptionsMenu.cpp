/*
 * Fills the settings screen from the current state when it is shown, and passes slider changes
 * straight on to the sound players. The screen keeps no copy of the volumes: SoundManager holds
 * them, and the sliders are set from it at each Show. Hide starts the save of the player before
 * the base class takes over.
 */
#include "game/ui/hub/OptionsMenu.h"

#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/text/Label.h"
#include "game/devtools/feedback/FeedbackPopups.h"
#include "game/fx/audio/SoundManager.h"
#include "game/net/NetworkManager.h"
#include "game/net/account/RaveManager.h"
#include "game/publisher/sdk/tarnwickRave.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(OptionsMenu, MenuBase, "UI/Hub/OptionsMenu");

void OptionsMenu::Describe(Type<OptionsMenu>& type)
{
    type.Field("musicSlider", &OptionsMenu::musicSlider);
    type.Field("sfxSlider", &OptionsMenu::sfxSlider);
    // A layout may lack this and `changeNamePanel`; the code that uses them tests for null first.
    type.OptionalField("DebugOption", &OptionsMenu::debugOption);
    type.Field("raveButtonText", &OptionsMenu::raveButtonText);
    type.OptionalField("changeNamePanel", &OptionsMenu::changeNamePanel);
    type.Method("OnVolumeMusicChange", &OptionsMenu::OnVolumeMusicChange);
    type.Method("OnVolumeSfxChange", &OptionsMenu::OnVolumeSfxChange);
    type.Method("OnRaveButtonClicked", &OptionsMenu::OnRaveButtonClicked);
    type.Method("OnChangeName", &OptionsMenu::OnChangeName);
    type.Method("OnOpenFeedbackPopup", &OptionsMenu::OnOpenFeedbackPopup);
}

void OptionsMenu::Show(const MenuContext& context)
{
    musicSlider->SetValue(SoundManager::Instance().MusicPlayer().Volume());
    sfxSlider->SetValue(SoundManager::Instance().SfxPlayer().Volume());
    if (debugOption)
    {
        // A missing context, or one of another type, casts to null and hides the option. So does a
        // default OptionsMenuContext, whose `displayDebug` is false.
        const auto options = std::dynamic_pointer_cast<OptionsMenuContext>(context);
        debugOption->SetActive(options && options->displayDebug);
    }
    // Chosen once per Show; nothing here changes the text if the player logs in while the screen
    // is up.
    raveButtonText->SetText(tarnwickRave::isAuthenticated() ? "Account" : "Login");
}

MenuContext OptionsMenu::Hide()
{
    NetworkManager::BackgroundSavePlayer();
    return MenuBase::Hide();
}

void OptionsMenu::OnVolumeMusicChange()
{
    // The slider's value is used as the volume without scaling, so both must share one range.
    SoundManager::Instance().MusicPlayer().SetVolume(musicSlider->Value());
}

void OptionsMenu::OnVolumeSfxChange()
{
    SoundManager::Instance().SfxPlayer().SetVolume(sfxSlider->Value());
}

void OptionsMenu::OnRaveButtonClicked()
{
    NetworkManager::Zozi()->ShowRaveLoginOrAccount();
}

void OptionsMenu::OnChangeName()
{
    if (changeNamePanel)
        changeNamePanel->SetActive(true);
}

void OptionsMenu::OnOpenFeedbackPopup()
{
    MenuManager::Instance().Push<FeedbackPopup>(false);
}

} // namespace glimmets
