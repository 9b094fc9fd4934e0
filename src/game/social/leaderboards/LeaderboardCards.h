// The rows of the top lists.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/social/leaderboards/LeaderboardRecords.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/grids/DynamicContent.h"

namespace glimmets
{

// The overloads let the template `TopListProvider::ShowScores` ask the same question of either
// entry type. The cards use them too, so the highlighted row and the index of the player's own row
// follow one rule.
bool IsOwnScore(const GlobalGuildLeaderboardEntry& score);
bool IsOwnScore(const GlobalPlayerLeaderboardEntry& score);

/// Its item is the tier's number.
class LeaderboardTierHeaderCard : public DynamicContent::Cell<int>
{
public:
    static void Describe(Type<LeaderboardTierHeaderCard>& type);

private:
    void Show(const int& tier) override;

    // Takes a tier's number as text for its colour type, so it needs an entry for each of "1", "2"
    // and "3".
    Handle<UIColorWidgetCollection> colorizer;
    Handle<Label> tierNumberLabel;
};

/// The part of a row that guilds and players share.
struct LeaderboardStanding
{
    static void Describe(Type<LeaderboardStanding>& type);
    // Can be const because it changes the widgets behind the handles and not the handles
    // themselves.
    void Show(int rank, std::int64_t points, bool isOwn) const;

    Handle<UIColorWidgetCollection> tierColorizer;
    // Independent of the tier's colour: it takes "positive" for the player's own row and "neutral"
    // for others.
    Handle<UIColorWidgetCollection> playerColorizer;
    Handle<Label> rankLabel;
    Handle<Label> pointsLabel;
};

class LeaderboardGuildCard : public DynamicContent::Cell<GlobalGuildLeaderboardEntry>
{
public:
    static void Describe(Type<LeaderboardGuildCard>& type);

private:
    void Show(const GlobalGuildLeaderboardEntry& score) override;

    // Held by value and described as one field, so the shared widgets are bound through
    // `LeaderboardStanding::Describe`.
    LeaderboardStanding standing;
    Handle<Label> guildNameLabel;
    Handle<Label> membersCountLabel;
};

class LeaderboardPlayerCard : public DynamicContent::Cell<GlobalPlayerLeaderboardEntry>
{
public:
    static void Describe(Type<LeaderboardPlayerCard>& type);

private:
    void Show(const GlobalPlayerLeaderboardEntry& score) override;

    LeaderboardStanding standing;
    Handle<Label> playerNameLabel;
    Handle<Label> guildNameLabel;
};

} // namespace glimmets
