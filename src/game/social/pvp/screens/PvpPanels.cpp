/*
 * Fills the ladder's panels: the event timer, the cards of tiers and divisions, and the
 * leaderboard. The timer counts down locally from a status read once and reads it again when the
 * time has run out. The other panels ask PvpService when they are enabled and fill in their labels
 * when it calls back, which may be within the same call if the answer is already held.
 */
#include "game/social/pvp/screens/PvpPanels.h"

#include "engine/render/Texture.h"
#include "game/assets/VAMAPI.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/net/account/RaveManager.h"
#include "game/social/pvp/screens/OpponentMenus.h"
#include "game/social/pvp/screens/UIPvpBaseMenu.h"
#include "game/ui/UIUtils.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/ConnectionErrorPopup.h"

namespace glimmets
{

namespace
{
constexpr const char* scheduleName = "pvp.ladder.reorganizeSchedule";

const char* HighlightColorType(bool highlighted)
{
    return highlighted ? "alert" : "neutral";
}
} // namespace

REGISTER_TYPE(UIPvpHomePanel, Component);
REGISTER_TYPE(UIPvpLadderCard, Component);
REGISTER_TYPE(UIPvpLadderPanel, Component);
REGISTER_TYPE(UIPvpLeaderboardCard, Component);
REGISTER_TYPE(UIPvpLeaderboardPanel, Component);

void UIPvpHomePanel::Describe(Type<UIPvpHomePanel>& type)
{
    type.Field("headerLabel", &UIPvpHomePanel::headerLabel);
    type.Field("timerLabel", &UIPvpHomePanel::timerLabel);
    type.Method("OpenFindOpponents", &UIPvpHomePanel::OpenFindOpponents);
}

// Shows the largest unit that is not zero: 2 days and 5 hours give the plural day text with 2, 1
// day and 5 hours the singular with 1. Below an hour it counts minutes and seconds, so 5 minutes
// and 7 seconds give 5:07.
std::string UIPvpHomePanel::TimerText(TimeSpan remaining)
{
    if (const int days = remaining.Days(); days > 0)
        return LocalizeUtils::GetString(days > 1 ? "PVP_EVENT_TIMER_DAYS" : "PVP_EVENT_TIMER_DAY", days);
    if (const int hours = remaining.Hours(); hours > 0)
        return LocalizeUtils::GetString(hours > 1 ? "PVP_EVENT_TIMER_HOURS" : "PVP_EVENT_TIMER_HOUR", hours);
    return Format("{0}:{1:00}", remaining.Minutes(), remaining.Seconds());
}

void UIPvpHomePanel::ReadStatus()
{
    status = NetworkManager::EventSchedule()->GetStatus(scheduleName);
    // The remaining time in the status holds for this moment, so Update subtracts what has passed
    // since.
    timeRead = Time::Realtime();
    // A missing status also gets the "starts in" header, and the timer label then says that
    // nothing is scheduled.
    headerLabel->SetKey(status && status->isActive ? "PVP_EVENT_TIMER_ENDS_IN" : "PVP_EVENT_TIMER_STARTS_IN");
    if (!status)
        timerLabel->SetKey("PVP_EVENT_TIMER_NOT_SCHEDULED");
}

void UIPvpHomePanel::Update()
{
    // Done before the label is written, so the text below comes from the new status and not from
    // one that has run out.
    if (status && status->timeToStatusChange.TotalSeconds() < Time::Realtime() - timeRead)
        ReadStatus();
    // If 90 seconds remained when it was read and 30.4 have passed, 30 are taken off and 1:00 is
    // shown. Rounding down keeps the result from falling below zero.
    if (status)
        timerLabel->SetText(
            TimerText(status->timeToStatusChange - TimeSpan::FromSeconds(std::floor(Time::Realtime() - timeRead))));
}

void UIPvpHomePanel::OpenFindOpponents()
{
    MenuManager::Instance().Push<UIPvpFindOpponentsMenu>();
}

void UIPvpLadderCard::Describe(Type<UIPvpLadderCard>& type)
{
    type.Field("tierLabel", &UIPvpLadderCard::tierLabel);
    type.Field("banner", &UIPvpLadderCard::banner);
    type.Field("divisions", &UIPvpLadderCard::divisions);
}

void UIPvpLadderCard::HighlightDivision(EDivision division)
{
    // Goes over all the divisions, so an earlier highlight is cleared. The widgets must be in the
    // order of EDivision: three is 2 as a number and lights up the third.
    for (size_t i = 0; i < divisions.size(); ++i)
        divisions[i]->ShowColorType(HighlightColorType(i == size_t(division)));
}

void UIPvpLadderPanel::Describe(Type<UIPvpLadderPanel>& type)
{
    type.Field("ladderGrid", &UIPvpLadderPanel::ladderGrid);
    type.Field("cardPrefab", &UIPvpLadderPanel::cardPrefab);
}

void UIPvpLadderPanel::Awake()
{
    // The order of tiersFromTheTop is the order in which the cards are added to the grid.
    for (const ETier tier : tiersFromTheTop)
    {
        const auto card = cards[tier] = UIUtils::AddChild(*ladderGrid, cardPrefab)->GetComponent<UIPvpLadderCard>();
        card->tierLabel->SetText(UIPvpBaseMenu::TierName(tier));
        card->banner->SetMainTexture(VAMAPI::GetAsset<Texture>(BannerPath(tier)));
    }
}

void UIPvpLadderPanel::OnEnable()
{
    // The cards must exist by now: a known rank is answered within this call, and at() throws for
    // a tier without a card.
    NetworkManager::pvpService()->divisionRank.RequestDivisionRank(
        {this, [this](ETier tier, EDivision division) { cards.at(tier)->HighlightDivision(division); }});
}

void UIPvpLeaderboardCard::Describe(Type<UIPvpLeaderboardCard>& type)
{
    type.Field("nameLabel", &UIPvpLeaderboardCard::nameLabel);
    type.Field("scoreLabel", &UIPvpLeaderboardCard::scoreLabel);
    type.Field("rankLabel", &UIPvpLeaderboardCard::rankLabel);
    type.Field("colors", &UIPvpLeaderboardCard::colors);
}

void UIPvpLeaderboardCard::Show(const Opponent& entry, bool highlighted)
{
    nameLabel->SetText(entry.name);
    scoreLabel->SetText(std::to_string(entry.score));
    rankLabel->SetText(std::to_string(entry.rank));
    colors->ShowColorType(HighlightColorType(highlighted));
}

void UIPvpLeaderboardPanel::Describe(Type<UIPvpLeaderboardPanel>& type)
{
    type.Field("tierLabel", &UIPvpLeaderboardPanel::tierLabel);
    type.Field("divisionLabel", &UIPvpLeaderboardPanel::divisionLabel);
    type.Field("lockWidget", &UIPvpLeaderboardPanel::lockWidget);
    type.Field("loadingIndicator", &UIPvpLeaderboardPanel::loadingIndicator);
    type.Field("leaderboardGrid", &UIPvpLeaderboardPanel::leaderboardGrid);
    type.Field("cardPrefab", &UIPvpLeaderboardPanel::cardPrefab);
}

void UIPvpLeaderboardPanel::OnEnable()
{
    NetworkManager::pvpService()->divisionRank.RequestDivisionRank(
        {this, [this](ETier tier, EDivision division) {
             tierLabel->SetText(UIPvpBaseMenu::TierName(tier));
             divisionLabel->SetText(UIPvpBaseMenu::DivisionName(division));
         }});
    Refresh();
}

void UIPvpLeaderboardPanel::OnDisable()
{
    // The indicator is turned off here because the withdrawn callback will no longer do it.
    loadingIndicator->SetActive(false);
    Withdraw();
}

void UIPvpLeaderboardPanel::Refresh()
{
    // Turned on before the request, as a leaderboard still fresh is answered within the call and
    // turns it off again. The other way round it would stay on.
    loadingIndicator->SetActive(true);
    NetworkManager::pvpService()->leaderboard.RequestLeaderboardData({this, &UIPvpLeaderboardPanel::OnLeaderboardData});
}

void UIPvpLeaderboardPanel::Withdraw()
{
    // The listener is built anew from the same object and method as in Refresh, which is how the
    // waiting one is matched. The service itself may be gone by this time.
    if (const auto service = NetworkManager::pvpService())
        service->leaderboard.CancelRequestCallback({this, &UIPvpLeaderboardPanel::OnLeaderboardData});
}

void UIPvpLeaderboardPanel::OnLeaderboardData(PvpLeaderboardSubservice::Entries entries)
{
    loadingIndicator->SetActive(false);
    // A failure leaves the cards as they were; the popup can run Refresh to try again or Withdraw
    // to give up.
    if (!entries)
        return ConnectionErrorPopup::Open({this, &UIPvpLeaderboardPanel::Refresh},
                                          {this, &UIPvpLeaderboardPanel::Withdraw});
    lockWidget->SetActive(entries->empty());
    // Cards are added when there are too few and never removed, so later answers reuse them.
    while (cards.size() < entries->size())
        cards.push_back(UIUtils::AddChild(*leaderboardGrid, cardPrefab)->GetComponent<UIPvpLeaderboardCard>());
    for (size_t i = 0; i < cards.size(); ++i)
    {
        // After ten entries, an answer with seven hides the last three cards, and the test below
        // keeps them from reading past the end.
        cards[i]->GetObject().SetActive(i < entries->size());
        if (i < entries->size())
            cards[i]->Show((*entries)[i], (*entries)[i].id == NetworkManager::Zozi()->ExternalUserId());
    }
}

} // namespace glimmets
