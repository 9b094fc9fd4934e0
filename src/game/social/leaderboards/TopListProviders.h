// The event's top guilds and top players, as lists of the guild screen. Each is fetched once, when first shown.
#pragma once

#include "game/social/leaderboards/LeaderboardRecords.h"
#include "game/social/screens/GuildListProvider.h"
#include "game/ui/grids/GridEntry.h"

namespace glimmets
{

/// Rows by rank, with a header at the start of each tier.
class TopListProvider : public GuildListProvider
{
public:
    static void Describe(Type<TopListProvider>& type);
    /// The winner is tier 1, the rest of the podium tier 2, and all others tier 3.
    static int GetTier(int rank) { return rank == 1 ? 1 : rank > 3 ? 3 : 2; }

    void Activate(GuildBaseMenu& menu) override;
    int GetMyRankIndex() const override { return myRankIndex; }

    int DataCount() const override { return static_cast<int>(entries.size()); }
    std::any GetDataForIndex(int index) const override { return entries.at(index).Context; }
    Handle<SceneObject> GetPrefabForDataIndex(int index) const override { return entries.at(index).Prefab; }

protected:
    virtual void Request(int eventID, int guildID) = 0;
    virtual void ReportView(std::int64_t ownScore) const = 0;

    template <class Score>
    void ShowScores(const LeaderboardResponse<Score>& payload);

private:
    void AddTierHeader(int tier) { entries.push_back({tierCardPrefab, tier}); }

    Handle<SceneObject> tierCardPrefab;
    Handle<SceneObject> scoreCardPrefab;
    bool initialized = false;
    std::vector<DynamicContent::Entry> entries;
    Handle<GuildBaseMenu> parentMenu;
    int myRankIndex = -1;
};

class TopGuildsListProvider : public TopListProvider
{
public:
    void OnDataReceived(const RetrieveGlobalGuildLeaderboardDataResponsePayload& payload);

private:
    void Request(int eventID, int guildID) override;
    void ReportView(std::int64_t ownScore) const override;
};

class TopPlayersListProvider : public TopListProvider
{
public:
    void OnDataReceived(const RetrieveGlobalPlayerLeaderboardDataResponsePayload& payload);

private:
    void Request(int eventID, int guildID) override;
    void ReportView(std::int64_t ownScore) const override;
};

} // namespace glimmets
