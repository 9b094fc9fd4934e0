/*
 * Runs the hub screen. Show clears the `exited` latch, ties the badges to their hint nodes and
 * starts a routine that refreshes the guilds and tower buttons about once a second. Taps that
 * leave the page go through TryGoto, which runs the way out, sets the latch and gives the animator
 * the button's exit code, so further exits are ignored until the next Show. The tower button works
 * from `currentTower`, which the routine rewrites on each pass.
 */
#include "game/ui/hub/LandingPage.h"

#include "engine/animation/Animator.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/text/Label.h"
#include "game/adverts/AdvertManager.h"
#include "game/battle/BattleManager.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/foundation/TimeUtils.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/list/HeroImprovePanel.h"
#include "game/heroes/portal/PortalStage.h"
#include "game/heroes/pulls/ActionableModulePortalPull.h"
#include "game/heroes/pulls/PortalPullMenu.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/maps/data/TowersMapData.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/publisher/sdk/tarnwickGameReporting.h"
#include "game/ui/UIUtils.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/hints/ActionableBadge.h"
#include "game/ui/hints/IActionable.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/GenericDialog.h"

namespace glimmets
{

REGISTER_MENU(LandingPage, MenuBase, "UI/Hub/LandingPage");

void LandingPage::ButtonSetup::Describe(Type<ButtonSetup>& type)
{
    type.Field("button", &ButtonSetup::button);
    // Show uses the badges of the heroes and portals buttons without a check, so those two need
    // one; the other buttons may leave it out.
    type.OptionalField("actionableBadge", &ButtonSetup::actionableBadge);
    type.Field("ExitCode", &ButtonSetup::ExitCode);
    // This and the next two may be missing, as SetBattleEventButton tests each before it uses it.
    type.OptionalField("title", &ButtonSetup::title);
    type.OptionalField("countdown", &ButtonSetup::countdown);
    type.OptionalField("lockedIcon", &ButtonSetup::lockedIcon);
}

void LandingPage::Describe(Type<LandingPage>& type)
{
    type.Field("mainKinetry", &LandingPage::mainKinetry);
    type.Field("heroBubble", &LandingPage::heroBubble);
    type.Field("portalsButton", &LandingPage::portalsButton);
    type.Field("heroesButton", &LandingPage::heroesButton);
    type.Field("battleButton", &LandingPage::battleButton);
    type.Field("campaignButton", &LandingPage::campaignButton);
    type.Field("guildsButton", &LandingPage::guildsButton);
    type.Field("towerButton", &LandingPage::towerButton);
    type.Method("OnGotoPortals", &LandingPage::OnGotoPortals);
    type.Method("OnGotoHeroes", &LandingPage::OnGotoHeroes);
    type.Method("OnToggleBattleSubMenu", &LandingPage::OnToggleBattleSubMenu);
    type.Method("OnGotoCampaign", &LandingPage::OnGotoCampaign);
    type.Method("OnGotoGuilds", &LandingPage::OnGotoGuilds);
    type.Method("OnGuildsLocked", &LandingPage::OnGuildsLocked);
    type.Method("OnGotoTower", &LandingPage::OnGotoTower);
}

void LandingPage::Show(const MenuContext&)
{
    // TryGoto left this set when the player went away; without the reset, a page shown again would
    // ignore its buttons.
    exited = false;
    heroBubble->SetNodeToListen(ActionablesConfig::RootShowInLanding);
    heroesButton.actionableBadge->SetNodeToListen(ActionableModuleHeroes::allHeroes);
    portalsButton.actionableBadge->SetNodeToListen(ActionableModulePortalPull::allPortals);
    PortalStage::Instance().ShowFrontScene(true);
    // The page can be shown many times in a run, and an advert already requested is not asked for
    // again.
    if (AdvertManager& adverts = AdvertManager::Instance(); !adverts.GuildEventAdvertRequested())
        adverts.ShowGuildEvent();
    tarnwickGameReporting::logCustomPlacement("mainmenu_shown");
    // Stopped before the new start, so that a second Show leaves one refresh loop running and not
    // two.
    periodicUpdate.Stop();
    periodicUpdate = StartRoutine(KeepButtonsCurrent());
}

MenuContext LandingPage::Hide()
{
    // Undoes what Show asked of the stage. The test covers a page that is hidden when no stage
    // exists.
    if (PortalStage::Exists())
        PortalStage::Instance().ShowFrontScene(false);
    return MenuBase::Hide();
}

void LandingPage::OnNavigationBack()
{
    // The battle choices lie over the page, so the back key closes them first.
    if (mainKinetry->GetBool(kinetryBattleSetActiveID))
        return mainKinetry->SetBool(kinetryBattleSetActiveID, false);
    using LocalizeUtils::GetString;
    // NO is given an empty callback, so only YES leads to QuitTheGame.
    GenericDialog::Show(GetString("EXIT_GAME_DIALOG_HEADER"), GetString("EXIT_GAME_DIALOG_BODY"), GetString("NO"), {},
                        GetString("YES"), QuitTheGame);
}

void LandingPage::QuitTheGame()
{
    FrameLoop::RequestQuit();
}

void LandingPage::OnGotoPortals()
{
    const auto open = [] {
        MenuManager::Instance().Push<PortalPullMenu>(std::make_shared<PortalPullMenu::Context>("Soft"));
    };
    TryGoto(open, portalsButton.ExitCode);
}

void LandingPage::OnGotoHeroes()
{
    const auto open = [] { MenuManager::Instance().Push<HeroImprovePanel>(); };
    TryGoto(open, heroesButton.ExitCode);
}

void LandingPage::OnToggleBattleSubMenu()
{
    // The animator's flag is the only record of whether the choices are open, and OnNavigationBack
    // reads the same one. Once an exit has begun the choices stay as they are.
    if (!exited)
        mainKinetry->SetBool(kinetryBattleSetActiveID, !mainKinetry->GetBool(kinetryBattleSetActiveID));
}

void LandingPage::OnGotoCampaign()
{
    TryGoto([] { BattleManager::ShowCampaignMenu(); }, campaignButton.ExitCode);
}

void LandingPage::OnGotoGuilds()
{
    TryGoto([] { BattleManager::ShowGuildsMapMenu(); }, guildsButton.ExitCode);
}

void LandingPage::OnGuildsLocked()
{
    // This shows a message over the page and leaves `exited` alone, so the other buttons still
    // work afterwards.
    if (!exited)
        UIUtils::ShowMessage(LocalizeUtils::GetString("LANDING_GUILDS"),
                             LocalizeUtils::GetString("LANDING_GUILDS_LOCKED"));
}

void LandingPage::OnGotoTower()
{
    // Without an open tower there is no id and the tap does nothing, even while the button shows
    // the title of a coming event.
    if (currentTower)
        TryGoto([tower = *currentTower] { BattleManager::ShowTowersMapMenu(tower); }, towerButton.ExitCode);
}

void LandingPage::TryGoto(const Callback& gotoAction, int exitKinetryCode)
{
    // If heroes and portals are tapped in quick succession, the first tap opens its screen and
    // sets `exited`, and the second returns here.
    if (!gotoAction || exited)
        return;
    gotoAction();
    // Set whatever the action did, since a Callback reports nothing back.
    exited = true;
    mainKinetry->SetInteger(kinetryExitingModeID, exitKinetryCode);
}

// Ends for good once there is no user; only another Show starts it again.
Routine LandingPage::KeepButtonsCurrent()
{
    // A restart drops the player some frames before the screens.
    while (Game::user())
    {
        // One of these in the inventory is enough to open guilds, and the next pass picks it up.
        // The empty texts blank the labels, if the button has them.
        SetBattleEventButton(guildsButton, "", "", Game::user()->GetInventoryAmount("INVENTORY.COMPLETED_MAP1") > 0);
        UpdateTowerButton();
        co_await Seconds(1);
    }
}

void LandingPage::UpdateTowerButton()
{
    currentTower = TowersMapData::GetCurrentId();
    // An open tower is looked up by its id; otherwise the active or next event is taken. The cast
    // gives null when the map is not found or is not a tower map, which is then treated like
    // having no event.
    const auto tower = currentTower
                           ? std::dynamic_pointer_cast<TowersMapData>(BattleManager::Data()->FindMap(*currentTower))
                           : ChallengeUtils::GetActiveOrNextTowerEvent();
    if (!tower)
        return SetBattleEventButton(towerButton, "", "", false);
    // The optional status is dereferenced only in the scheduled branch; an unscheduled tower gets
    // a fixed text in place of a time.
    const std::string countdown =
        TowersMapData::IsScheduled()
            ? TimeUtils::FormatTimerAsCompact(tower->GetScheduleStatus()->timeToStatusChange, 2, false)
            : "Cheated";
    // An event from the second lookup still shows its title and countdown but stays locked,
    // because `currentTower` is empty.
    SetBattleEventButton(towerButton, tower->Title(), countdown, currentTower.has_value());
}

void LandingPage::SetBattleEventButton(const ButtonSetup& setup, const std::string& title, const std::string& countdown,
                                       bool isAvailable)
{
    if (setup.title)
        setup.title->SetText(title);
    if (setup.countdown)
        setup.countdown->SetText(countdown);
    // The lock and the button's enabled state come from one flag, so they stay opposites:
    // available means no lock and a live button.
    if (setup.lockedIcon)
        setup.lockedIcon->SetActive(!isAvailable);
    setup.button->SetIsEnabled(isAvailable);
}

} // namespace glimmets
