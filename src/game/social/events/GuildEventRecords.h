// Guild events as the server describes them. Times are UTC texts.
#pragma once

#include "engine/core/DateTime.h"
#include "game/profile/rewards/RewardSpecs.h"
#include "game/social/events/StarProgress.h"

namespace glimmets
{

/// Throws FormatError for a text that is no time.
DateTime ParseEventTime(const std::string& text);

/// One appearance of the boss. `encounterID` and `tier` are indexes into the lists of its `BossMobDTO`.
struct BossMobEncounterDTO
{
    static void Describe(Type<BossMobEncounterDTO>& type);

    int encounterID = 0;
    int points = 0;
    int tier = 0;
    std::string startTime;
    std::string endTime;
};

/// `threshold` is the level's hit points.
struct BossMobTierLevel
{
    static void Describe(Type<BossMobTierLevel>& type);

    int threshold = 0;
    RewardSpecDTO reward;
};

struct BossMobTier
{
    static void Describe(Type<BossMobTier>& type);

    int tierID = 0;
    std::vector<BossMobTierLevel> levels;
};

struct BossMobDTO
{
    static void Describe(Type<BossMobDTO>& type);

    void SetBossMobEncounter(const BossMobEncounterDTO& e) { encounters.at(e.encounterID) = e; }

    std::vector<BossMobEncounterDTO> encounters;
    std::vector<BossMobTier> tiers;
};

struct GuildEventOfferGroupDTO
{
    static void Describe(Type<GuildEventOfferGroupDTO>& type);

    std::string startTime;
    std::string endTime;
    std::string offerName;
};

struct GuildEventDTO
{
    static void Describe(Type<GuildEventDTO>& type);

    int eventId = 0;
    std::string startTime;
    std::string endTime;
    std::optional<BossMobDTO> bossMob;
    std::string mapName;
    std::string eventName;
    std::string bossName;
    std::string eventSubtitle;
    std::string bannerS;
    std::string bannerL;
    std::string bannerXL;
    std::string eventKeyVirtualItemId;
    std::string eventCurrencyVirtualItemId;
    std::string eventStaminaVirtualItemId;
    std::vector<RewardTierDTO> playerRewardTiers;
    std::vector<RewardTierDTO> guildRewardTiers;
    std::string element;
    std::vector<GuildEventOfferGroupDTO> offerGroups;
};

struct GuildEventSummaryDTO
{
    static void Describe(Type<GuildEventSummaryDTO>& type);

    int ID = 0;
    std::string eventName;
    std::string mapName;
    std::string startTime;
    std::string endTime;
};

/// A social node that a member has opened for the whole guild, for a while.
struct GuildEventSocialNodeDTO
{
    static void Describe(Type<GuildEventSocialNodeDTO>& type);

    DateTime getStartTime() const;
    DateTime getEndTime() const;
    void SetWindow(std::string start, std::string end);

    std::string nodeID;
    std::string startTime;
    std::string endTime;
    int activatedByID = 0;
    std::string activatedByDisplayName;

private:
    mutable std::optional<DateTime> startDateTime;
    mutable std::optional<DateTime> endDateTime;
};

struct GuildEventSocialNode
{
    static void Describe(Type<GuildEventSocialNode>& type);

    std::string nodeID;
    std::string startTime;
    std::string endTime;
    std::string activatedByID;
    std::string activatedByDisplayName;
};

/// The player's progress on one tile, with an entry for each star.
struct NodeProgressDTO
{
    static void Describe(Type<NodeProgressDTO>& type);

    std::string nodeID;
    std::vector<StarProgress> starProgress;
};

using GuildNodeProgress = NodeProgressDTO;

} // namespace glimmets
