#include "game/ui/hub/HamburgerMenu.h"

#include "game/battle/BattleManager.h"
#include "game/devtools/cheats/CheatMenu.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/foundation/TarnwickDebug.h"
#include "game/foundation/TimeUtils.h"
#include "game/fx/audio/SoundManager.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/list/HeroImprovePanel.h"
#include "game/heroes/pulls/PortalPullMenu.h"
#include "game/maps/data/TowersMapData.h"
#include "game/net/NetworkManager.h"
#include "game/net/account/RaveManager.h"
#include "game/net/version/VersionSettings.h"
#include "game/profile/daily/ui/DailyMissionsMenu.h"
#include "game/profile/mail/MailboxMenu.h"
#include "game/publisher/sdk/tarnwickRave.h"
#include "game/ui/UIUtils.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/hub/ActionableModuleHamburgerMenu.h"
#include "game/ui/hub/LandingPage.h"
#include "game/ui/hub/OptionsMenu.h"
#include "game/ui/menus/GlobalLoadScreen.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/widgets/SetActiveAnimated.h"

namespace glimmets
{
namespace
{

// For the heroes and the portals. The other screens put away what they are opened over only when that is a popup over a
// screen still showing, whose bars would stay up over them (see `MenuManager::OptionsOverPopups`).
constexpr auto wholeScreen = MenuManager::defaultPushOptions | MenuManager::Options::UnloadAllMenus;

MenuManager& Menus()
{
    return MenuManager::Instance();
}

Callback OpenPage(const std::string& url)
{
    return [url] { UIUtils::OpenPage(url); };
}

// The key is the one chosen when the list was made; only the countdown moves on.
std::string TowerTitle(const TowersMapData& tower, const char* key)
{
    const EventStatus status = tower.GetScheduleStatus().value_or(EventStatus{});
    return LocalizeUtils::GetString(key, TimeUtils::FormatTimerAsCompact(status.timeToStatusChange, 2, false));
}

} // namespace

REGISTER_TYPE(HamburgerMenu, Component);

void HamburgerMenu::Describe(Type<HamburgerMenu>& type)
{
    type.Field("headerTemplate", &HamburgerMenu::headerTemplate);
    type.Field("buttonTemplate", &HamburgerMenu::buttonTemplate);
    type.Field("grid", &HamburgerMenu::grid);
    type.Field("debugButton", &HamburgerMenu::debugButton);
    type.Field("helpUrl", &HamburgerMenu::helpUrl);
    type.Field("privacyUrl", &HamburgerMenu::privacyUrl);
    type.Field("termsUrl", &HamburgerMenu::termsUrl);
    type.Method("Hide", &HamburgerMenu::Hide);
    type.Method("OnTapDebug", &HamburgerMenu::OnTapDebug);
}

void HamburgerMenu::Show()
{
    if (items.empty())
        TryBuildList();
    debugButton->SetActive(GLIMMETS_DEVELOPER);
    if (!items.empty())
        SetActiveAnimated(GetObject(), true);
    GlobalUI::Instance().Back().TryRequestShow(this);
    isShowing = true;
}

void HamburgerMenu::Hide()
{
    if (!std::exchange(isShowing, false))
        return;
    // The screen that a button leads to may have to load while the menu slides away.
    if (!std::exchange(hasRequestedBackground, true))
        GlobalLoadScreen::RequestBackbround(this);
    SetActiveAnimated(GetObject(), false);
    // The screen that a button opens may want the back bar too: let go at once, the bar would sink, the chat strip
    // would rise in its place for a moment, and the bar would come back with that screen.
    GlobalUI::Instance().HoldBackWhileMenusChange();
    GlobalUI::Instance().Back().TryUnrequestShow(this);
}

void HamburgerMenu::OnDisable()
{
    if (std::exchange(hasRequestedBackground, false))
        GlobalLoadScreen::UnrequestBackground(this);
}

void HamburgerMenu::OnTapDebug()
{
    SoundManager::Instance().PlayClick();
    Hide();
    CheatMenu::Show();
}

void HamburgerMenu::TryBuildList()
{
    AddButton("HAMBURGER_LANDING_PAGE", "Icon_Home", [] { MenuManager::Instance().PopUntil<LandingPage>(); });
    AddBattleItems();
    AddHeroItems();
    AddMyAccountItems();
    AddInformationItems();
    items.push_back({headerTemplate, HamburgerHeader::Item{VersionSettings::MyVersion().ToString()}});
    grid->ReloadData();
}

void HamburgerMenu::AddBattleItems()
{
    AddHeader("HAMBURGER_BATTLE");
    AddButton("HAMBURGER_GUILD_EVENT_MAP", "Icon_Guild", [] { BattleManager::ShowGuildsMapMenu(); });
    AddButton("HAMBURGER_CAMPAIGN", "Icon_Map", [] { BattleManager::ShowCampaignMenu(); });
    AddTowerItem();
}

void HamburgerMenu::AddTowerItem()
{
    const std::shared_ptr<TowersMapData> tower = ChallengeUtils::GetActiveOrNextTowerEvent();
    if (!tower)
        return;
    // An event that starts after this keeps the button that it had before it started.
    const bool wasActive = tower->IsActive();
    const char* key = wasActive ? "HAMBURGER_TOWER_EVENT_END" : "HAMBURGER_TOWER_EVENT_START";
    const auto open = [wasActive] {
        if (wasActive)
            BattleManager::ShowTowersMapMenu();
    };
    items.push_back(
        {buttonTemplate, HamburgerButton::Item{[tower, key] { return TowerTitle(*tower, key); }, "Icon_Tower", open}});
}

void HamburgerMenu::AddHeroItems()
{
    AddHeader("HAMBURGER_HEROES");
    // Both stand on the portal stage, in front of which nothing of the screens left behind may stay.
    const auto openHeroes = [] { MenuManager::Instance().PushIfNoneActive<HeroImprovePanel>({}, wholeScreen); };
    AddButton("HAMBURGER_MY_HEROES", "Icon_Hero", openHeroes, ActionableModuleHeroes::allHeroes);
    AddButton("HAMBURGER_PORTALS", "Icon_Portal", [] {
        MenuManager::Instance().PushIfNoneActive<PortalPullMenu>(std::make_shared<PortalPullMenu::Context>("Soft"),
                                                                 wholeScreen);
    });
}

void HamburgerMenu::AddMyAccountItems()
{
    TARNWICK_DEBUG(Log("HamburgerMenu AddMyAccountItems"));
    AddHeader("HAMBURGER_MY_ACCOUNT");
    AddButton("HAMBURGER_MAIL", "Icon_Mail", [] { Menus().Push<MailboxMenu>({}, Menus().OptionsOverPopups()); });
    AddButton("HAMBURGER_DAILY_REWARDS", "Icon_Missions",
              [] { Menus().Push<DailyMissionsMenu>({}, Menus().OptionsOverPopups()); });
    AddButton(
        tarnwickRave::isAuthenticated() ? "HAMBURGER_LOGOUT" : "HAMBURGER_LOGIN", "Icon_Person",
        [] { NetworkManager::Zozi()->ShowRaveLoginOrAccount(); }, ActionableModuleHamburgerMenu::HamburgerPath);
}

void HamburgerMenu::AddInformationItems()
{
    AddHeader("HAMBURGER_SUPPORT");
    AddButton("HAMBURGER_CONTACT_SUPPORT", "Icon_Help", OpenPage(helpUrl));
    AddHeader("HAMBURGER_SETTINGS");
    AddButton("HAMBURGER_GAME_SETTINGS", "Icon_Settings", [] {
        Menus().Push<OptionsMenu>(std::make_shared<OptionsMenu::OptionsMenuContext>(), Menus().OptionsOverPopups());
    });
    AddHeader("HAMBURGER_LEGAL");
    AddButton("HAMBURGER_PRIVACY", "Icon_Shield", OpenPage(privacyUrl));
    AddButton("HAMBURGER_TERMS", "Icon_Book", OpenPage(termsUrl));
}

void HamburgerMenu::AddHeader(const char* key)
{
    items.push_back({headerTemplate, HamburgerHeader::Item{LocalizeUtils::GetString(key)}});
}

void HamburgerMenu::AddButton(const char* key, const char* icon, Callback onPress, std::string actionablePath)
{
    const auto title = [text = LocalizeUtils::GetString(key)] { return text; };
    items.push_back(
        {buttonTemplate, HamburgerButton::Item{title, icon, std::move(onPress), std::move(actionablePath)}});
}

} // namespace glimmets
