/*
 * Fetches an event's ranking and turns it into rows with tier headers. `Activate` passes the event
 * and the player's guild to the subclass's `Request`, and the reply arrives in `OnDataReceived`,
 * which calls the shared `ShowScores`. That rebuilds the rows, notes the index of the player's own
 * row, reports the view and tells the menu to refresh. The subclasses differ in the ranking they
 * ask for and in how they report the score.
 */
#include "game/social/leaderboards/TopListProviders.h"

#include "game/devtools/analytics/Reporting.h"
#include "game/net/NetworkManager.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/guilds/GlimmetsGuildServer.h"
#include "game/social/leaderboards/LeaderboardCards.h"
#include "game/social/leaderboards/LeaderboardService.h"
#include "game/social/screens/GuildBaseMenu.h"

namespace glimmets
{

using namespace Reporting;

REGISTER_TYPE(TopListProvider, GuildListProvider);
REGISTER_TYPE(TopGuildsListProvider, TopListProvider);
REGISTER_TYPE(TopPlayersListProvider, TopListProvider);

void TopListProvider::Describe(Type<TopListProvider>& type)
{
    type.Field("tierCardPrefab", &TopListProvider::tierCardPrefab);
    type.Field("scoreCardPrefab", &TopListProvider::scoreCardPrefab);
}

void TopListProvider::Activate(GuildBaseMenu& menu)
{
    // Stands before the early return so that a later activation also shows the rows already held.
    // On the first one the list is still empty.
    menu.OnProviderDataChanged(*this);
    // The flag is set before the request goes out, so activating again while the reply is pending
    // sends no second one.
    if (std::exchange(initialized, true))
        return;
    parentMenu = &menu;
    if (const GuildEventPtr& event = GuildEventManager::Instance().GetCurrentOrPreviousEvent())
        Request(event->EventID(), NetworkManager::GuildsServer()->MyGuildId);
}

// Can be defined outside the header because both of its uses are in this file.
template <class Score>
void TopListProvider::ShowScores(const LeaderboardResponse<Score>& payload)
{
    // Returns before anything is cleared, so earlier rows stay and no view is reported.
    if (payload.error)
        return GlimmetsGuildServer::ShowErrorPopup(*payload.error);
    entries.clear();
    myRankIndex = -1;
    std::int64_t ownScore = 0;
    int lastTier = 0;
    for (const Score& score : payload.scores)
    {
        // Relies on rows sorted by rank. Ranks 1, 2, 3, 4 get header 1 before the first, header 2
        // before the second and header 3 before the fourth. A list that began at rank 5 would open
        // with all three headers.
        while (lastTier < GetTier(score.rank))
            AddTierHeader(++lastTier);
        if (IsOwnScore(score))
        {
            // Taken before the row is added, so the count equals its coming index, headers
            // included: with ranks 1 and 2 present, an own rank of 2 gives index 3.
            myRankIndex = DataCount();
            ownScore = score.points;
        }
        entries.push_back({scoreCardPrefab, score});
    }
    // The score is 0 when the player's own row is not in the list.
    ReportView(ownScore);
    parentMenu->OnProviderDataChanged(*this);
}

void TopGuildsListProvider::OnDataReceived(const RetrieveGlobalGuildLeaderboardDataResponsePayload& payload)
{
    ShowScores(payload);
}

void TopGuildsListProvider::Request(int eventID, int guildID)
{
    NetworkManager::leaderboardService()->RetrieveGlobalGuildLeaderboardData(
        eventID, guildID, 0, {this, &TopGuildsListProvider::OnDataReceived});
}

void TopGuildsListProvider::ReportView(std::int64_t ownScore) const
{
    Report("view_top_guilds", {GuildEventZRVObject(ownScore)});
}

void TopPlayersListProvider::OnDataReceived(const RetrieveGlobalPlayerLeaderboardDataResponsePayload& payload)
{
    ShowScores(payload);
}

void TopPlayersListProvider::Request(int eventID, int guildID)
{
    NetworkManager::leaderboardService()->RetrieveGlobalPlayerLeaderboardData(
        eventID, guildID, 0, {this, &TopPlayersListProvider::OnDataReceived});
}

void TopPlayersListProvider::ReportView(std::int64_t ownScore) const
{
    // The player's score goes in second place; the first, where the guild list puts its score,
    // stays empty.
    Report("view_top_players", {GuildEventZRVObject(std::nullopt, ownScore)});
}

} // namespace glimmets
