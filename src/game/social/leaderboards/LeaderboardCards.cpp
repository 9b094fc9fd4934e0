/*
 * Fills the rows of the top lists from leaderboard entries. The guild card and the player card
 * hand the rank, the points and the result of `IsOwnScore` to a shared `LeaderboardStanding`, then
 * write their own labels. The tier header gets nothing but a tier number. Headers and rows look up
 * their tier colour by the same key, the tier's number as text, so the two stay in step.
 */
#include "game/social/leaderboards/LeaderboardCards.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/publisher/AmbServer.h"
#include "game/social/chat/LanguageFilterDatabaseItem.h"
#include "game/social/guilds/GlimmetsGuildServer.h"
#include "game/social/leaderboards/TopListProviders.h"

namespace glimmets
{

REGISTER_TYPE(LeaderboardTierHeaderCard);
REGISTER_TYPE(LeaderboardGuildCard);
REGISTER_TYPE(LeaderboardPlayerCard);

// Compares ids, not names, so another guild with a like name is not taken for the player's own.
bool IsOwnScore(const GlobalGuildLeaderboardEntry& score)
{
    return score.guildID == NetworkManager::GuildsServer()->MyGuildId;
}

bool IsOwnScore(const GlobalPlayerLeaderboardEntry& score)
{
    return score.playerID == NetworkManager::DataServer()->UserId();
}

void LeaderboardTierHeaderCard::Describe(Type<LeaderboardTierHeaderCard>& type)
{
    type.Field("colorizer", &LeaderboardTierHeaderCard::colorizer);
    type.Field("tierNumberLabel", &LeaderboardTierHeaderCard::tierNumberLabel);
}

// Tier 2, for example, picks the colour type "2" and puts 2 into the header's localized text.
void LeaderboardTierHeaderCard::Show(const int& tier)
{
    colorizer->ShowColorType(std::to_string(tier));
    tierNumberLabel->SetText(LocalizeUtils::GetString("LB_TIER_HEADER", tier));
}

void LeaderboardStanding::Describe(Type<LeaderboardStanding>& type)
{
    type.Field("tierColorizer", &LeaderboardStanding::tierColorizer);
    type.Field("playerColorizer", &LeaderboardStanding::playerColorizer);
    type.Field("rankLabel", &LeaderboardStanding::rankLabel);
    type.Field("pointsLabel", &LeaderboardStanding::pointsLabel);
}

// The tier is worked out here from the rank: rank 1 gives the key "1", ranks 2 and 3 give "2", and
// rank 4 and beyond give "3".
void LeaderboardStanding::Show(int rank, std::int64_t points, bool isOwn) const
{
    tierColorizer->ShowColorType(std::to_string(TopListProvider::GetTier(rank)));
    playerColorizer->ShowColorType(isOwn ? "positive" : "neutral");
    rankLabel->SetText(ToText(rank, "N0", LocalizeUtils::Locale()));
    pointsLabel->SetText(ToText(points, "N0", LocalizeUtils::Locale()));
}

void LeaderboardGuildCard::Describe(Type<LeaderboardGuildCard>& type)
{
    type.Field("standing", &LeaderboardGuildCard::standing);
    type.Field("guildNameLabel", &LeaderboardGuildCard::guildNameLabel);
    type.Field("membersCountLabel", &LeaderboardGuildCard::membersCountLabel);
}

void LeaderboardGuildCard::Show(const GlobalGuildLeaderboardEntry& score)
{
    standing.Show(score.rank, score.points, IsOwnScore(score));
    // The name is masked for display alone; the entry keeps the name it came with.
    guildNameLabel->SetText(LanguageFilterDatabaseItem::Masked(score.guildDisplayName));
    // The member count comes from the entry, but the limit comes from the guild server object, so
    // it is not part of the ranking data.
    membersCountLabel->SetText(LocalizeUtils::GetString("GUILD_MEMBERS_COUNT", score.guildMembers,
                                                        NetworkManager::GuildsServer()->MaxGuildMembersCount));
}

void LeaderboardPlayerCard::Describe(Type<LeaderboardPlayerCard>& type)
{
    type.Field("standing", &LeaderboardPlayerCard::standing);
    type.Field("playerNameLabel", &LeaderboardPlayerCard::playerNameLabel);
    type.Field("guildNameLabel", &LeaderboardPlayerCard::guildNameLabel);
}

void LeaderboardPlayerCard::Show(const GlobalPlayerLeaderboardEntry& score)
{
    // Ownership goes by the player's id, so the rows of fellow guild members stay neutral.
    standing.Show(score.rank, score.points, IsOwnScore(score));
    playerNameLabel->SetText(score.playerDisplayName);
    guildNameLabel->SetText(score.guildDisplayName);
}

} // namespace glimmets
