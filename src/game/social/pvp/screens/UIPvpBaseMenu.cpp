/*
 * Runs the ladder's front screen. OnPrepare loads the tabs' assets and the tier banners, then Show
 * requests the player's division and the leaderboard and starts the tabs. The division arrives
 * through a callback, while the rank is read from the leaderboard service at each Update.
 */
#include "game/social/pvp/screens/UIPvpBaseMenu.h"

#include "game/assets/AssetsRegistrar.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/social/pvp/screens/PvpPanels.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(UIPvpBaseMenu, MenuBase, "UI/Pvp/UIPvpBaseMenu");
REGISTER_TYPE(UIPvpButton, Component);

void UIPvpBaseMenu::Describe(Type<UIPvpBaseMenu>& type)
{
    type.Field("tierLabel", &UIPvpBaseMenu::tierLabel);
    type.Field("divisionLabel", &UIPvpBaseMenu::divisionLabel);
    type.Field("rankLabel", &UIPvpBaseMenu::rankLabel);
    type.Field("tabController", &UIPvpBaseMenu::tabController);
}

std::string UIPvpBaseMenu::TierName(ETier tier)
{
    return LocalizeUtils::GetString("PVP_TIER_" + EnumName(tier));
}

std::string UIPvpBaseMenu::DivisionName(EDivision division)
{
    return LocalizeUtils::GetString("PVP_DIVISION_" + EnumName(division));
}

Routine UIPvpBaseMenu::OnPrepare(MenuContext, Callback)
{
    std::vector<std::string> assets = tabController->GetAllAssetsToLoad();
    for (const ETier tier : UIPvpLadderPanel::tiersFromTheTop)
        assets.push_back(UIPvpLadderPanel::BannerPath(tier));
    co_await AssetsRegistrar::LoadAssetsRoutine(this, assets);
}

void UIPvpBaseMenu::Show(const MenuContext&)
{
    // Cleared before the request, so that old names don't stand while the reply is awaited and a
    // prompt reply isn't wiped.
    tierLabel->SetText("");
    divisionLabel->SetText("");
    NetworkManager::pvpService()->divisionRank.RequestDivisionRank({this, &UIPvpBaseMenu::OnDivisionRank});
    NetworkManager::pvpService()->leaderboard.RequestLeaderboardData();
    tabController->Init();
}

void UIPvpBaseMenu::OnDivisionRank(ETier tier, EDivision division)
{
    tierLabel->SetText(TierName(tier));
    divisionLabel->SetText(DivisionName(division));
}

void UIPvpBaseMenu::Update()
{
    // RequestLeaderboardData is given no callback here, so the rank is polled. Anything below 1
    // counts as unranked: 0 shows "-", and 12 shows "12".
    const int rank = NetworkManager::pvpService()->leaderboard.playerRank;
    rankLabel->SetText(rank < 1 ? "-" : std::to_string(rank));
}

void UIPvpButton::OpenLadder()
{
    MenuManager::Instance().PushIfNoneExist<UIPvpBaseMenu>();
}

} // namespace glimmets
