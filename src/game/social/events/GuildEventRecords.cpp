/*
 * Names the fields of the guild-event records for reading them from messages, and turns their
 * times from text into DateTime. The records keep times as text; ParseEventTime is the one place
 * here that converts them, and it throws on text it can't read. A social node parses its window
 * when first asked and remembers the result, so a window must be changed through SetWindow.
 */
#include "game/social/events/GuildEventRecords.h"

#include "game/net/services/TimeService.h"

namespace glimmets
{

void BossMobEncounterDTO::Describe(Type<BossMobEncounterDTO>& type)
{
    type.Field("encounterID", &BossMobEncounterDTO::encounterID);
    type.Field("points", &BossMobEncounterDTO::points);
    type.Field("tier", &BossMobEncounterDTO::tier);
    type.Field("startTime", &BossMobEncounterDTO::startTime);
    type.Field("endTime", &BossMobEncounterDTO::endTime);
}

void BossMobTierLevel::Describe(Type<BossMobTierLevel>& type)
{
    type.Field("threshold", &BossMobTierLevel::threshold);
    type.Field("reward", &BossMobTierLevel::reward);
}

void BossMobTier::Describe(Type<BossMobTier>& type)
{
    type.Field("tierID", &BossMobTier::tierID);
    type.Field("levels", &BossMobTier::levels);
}

void BossMobDTO::Describe(Type<BossMobDTO>& type)
{
    // Encounters and tiers arrive as separate lists, while a BossMobEncounter is built from one of
    // each.
    type.Field("encounters", &BossMobDTO::encounters);
    type.Field("tiers", &BossMobDTO::tiers);
}

void GuildEventOfferGroupDTO::Describe(Type<GuildEventOfferGroupDTO>& type)
{
    // Stays text in this record; GuildEventOfferGroup parses both times when the event is built,
    // so a bad one stops the whole event from being made.
    type.Field("startTime", &GuildEventOfferGroupDTO::startTime);
    type.Field("endTime", &GuildEventOfferGroupDTO::endTime);
    type.Field("offerName", &GuildEventOfferGroupDTO::offerName);
}

void GuildEventDTO::Describe(Type<GuildEventDTO>& type)
{
    type.Field("eventId", &GuildEventDTO::eventId);
    type.Field("startTime", &GuildEventDTO::startTime);
    type.Field("endTime", &GuildEventDTO::endTime);
    // An event may come without a boss; GuildEvent then has none, and its boss getters return
    // null.
    type.Field("bossMob", &GuildEventDTO::bossMob);
    type.Field("mapName", &GuildEventDTO::mapName);
    type.Field("eventName", &GuildEventDTO::eventName);
    type.Field("bossName", &GuildEventDTO::bossName);
    type.Field("eventSubtitle", &GuildEventDTO::eventSubtitle);
    type.Field("bannerS", &GuildEventDTO::bannerS);
    type.Field("bannerL", &GuildEventDTO::bannerL);
    type.Field("bannerXL", &GuildEventDTO::bannerXL);
    type.Field("eventKeyVirtualItemId", &GuildEventDTO::eventKeyVirtualItemId);
    type.Field("eventCurrencyVirtualItemId", &GuildEventDTO::eventCurrencyVirtualItemId);
    type.Field("eventStaminaVirtualItemId", &GuildEventDTO::eventStaminaVirtualItemId);
    type.Field("playerRewardTiers", &GuildEventDTO::playerRewardTiers);
    type.Field("guildRewardTiers", &GuildEventDTO::guildRewardTiers);
    type.Field("element", &GuildEventDTO::element);
    type.Field("offerGroups", &GuildEventDTO::offerGroups);
}

void GuildEventSummaryDTO::Describe(Type<GuildEventSummaryDTO>& type)
{
    // The summary calls its id ID, where the full event record has eventId.
    type.Field("ID", &GuildEventSummaryDTO::ID);
    type.Field("eventName", &GuildEventSummaryDTO::eventName);
    type.Field("mapName", &GuildEventSummaryDTO::mapName);
    type.Field("startTime", &GuildEventSummaryDTO::startTime);
    type.Field("endTime", &GuildEventSummaryDTO::endTime);
}

void GuildEventSocialNodeDTO::Describe(Type<GuildEventSocialNodeDTO>& type)
{
    type.Field("nodeID", &GuildEventSocialNodeDTO::nodeID);
    type.Field("startTime", &GuildEventSocialNodeDTO::startTime);
    type.Field("endTime", &GuildEventSocialNodeDTO::endTime);
    type.Field("activatedByID", &GuildEventSocialNodeDTO::activatedByID);
    type.Field("activatedByDisplayName", &GuildEventSocialNodeDTO::activatedByDisplayName);
}

// Has the same five field names as GuildEventSocialNodeDTO but is a type of its own, so a field
// added to one has to be added to the other separately.
void GuildEventSocialNode::Describe(Type<GuildEventSocialNode>& type)
{
    type.Field("nodeID", &GuildEventSocialNode::nodeID);
    type.Field("startTime", &GuildEventSocialNode::startTime);
    type.Field("endTime", &GuildEventSocialNode::endTime);
    type.Field("activatedByID", &GuildEventSocialNode::activatedByID);
    type.Field("activatedByDisplayName", &GuildEventSocialNode::activatedByDisplayName);
}

void NodeProgressDTO::Describe(Type<NodeProgressDTO>& type)
{
    type.Field("nodeID", &NodeProgressDTO::nodeID);
    type.Field("starProgress", &NodeProgressDTO::starProgress);
}

DateTime ParseEventTime(const std::string& text)
{
    const std::optional<DateTime> time = TimeService::UtcStringToUtcDateTime(text);
    // Throwing keeps an event with a made-up time out of the schedule. In GuildEventManager it
    // leaves the whole new list unused, not just the one event.
    if (!time)
        throw FormatError("A guild event has an unreadable time: " + text);
    return *time;
}

DateTime GuildEventSocialNodeDTO::getStartTime() const
{
    // Parsed on the first call and then kept, as IsActiveSocialNode may ask often. If the text is
    // unreadable nothing is kept, and the next call throws again.
    if (!startDateTime)
        startDateTime = ParseEventTime(startTime);
    return *startDateTime;
}

DateTime GuildEventSocialNodeDTO::getEndTime() const
{
    if (!endDateTime)
        endDateTime = ParseEventTime(endTime);
    return *endDateTime;
}

void GuildEventSocialNodeDTO::SetWindow(std::string start, std::string end)
{
    startTime = std::move(start);
    endTime = std::move(end);
    // Drops the remembered times, which belong to the old text. Had the end been read as 10:00 and
    // the new one were 12:00, getEndTime would otherwise go on answering 10:00, and the node would
    // look closed at 11:00.
    startDateTime = endDateTime = std::nullopt;
}

} // namespace glimmets
