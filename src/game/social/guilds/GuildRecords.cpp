/*
 * Gives the guild records their JSON field names, for use as whole replies or as elements of the
 * lists in the guild messages. Each `Describe` stands alone and can be called in any order.
 * Similar records do not always use the same name for similar data, so a name should not be copied
 * from one to another unchecked.
 */
#include "game/social/guilds/GuildRecords.h"

#include "engine/core/DateCodec.h"

namespace glimmets
{

void GlimmetsGuildDetails::Describe(Type<GlimmetsGuildDetails>& type)
{
    type.Field("id", &GlimmetsGuildDetails::id);
    type.Field("name", &GlimmetsGuildDetails::name);
    type.Field("description", &GlimmetsGuildDetails::description);
    type.Field("joinPolicy", &GlimmetsGuildDetails::joinPolicy);
    type.Field("language", &GlimmetsGuildDetails::language);
    type.Field("leaderId", &GlimmetsGuildDetails::leaderId);
    type.Field("leaderDisplayName", &GlimmetsGuildDetails::leaderDisplayName);
    type.Field("memberCount", &GlimmetsGuildDetails::memberCount);
    type.Field("pendingMemberCount", &GlimmetsGuildDetails::pendingMemberCount);
    type.Field("creationDate", &GlimmetsGuildDetails::creationDate);
    type.Field("nation", &GlimmetsGuildDetails::nation);
}

// The names match those of `GlimmetsGuildDetails`, but language, leader, pending count and
// creation date are left out. A screen that needs them has to ask for the details by `id`.
void GlimmetsGuildSummary::Describe(Type<GlimmetsGuildSummary>& type)
{
    type.Field("id", &GlimmetsGuildSummary::id);
    type.Field("name", &GlimmetsGuildSummary::name);
    type.Field("description", &GlimmetsGuildSummary::description);
    type.Field("memberCount", &GlimmetsGuildSummary::memberCount);
    type.Field("joinPolicy", &GlimmetsGuildSummary::joinPolicy);
    type.Field("nation", &GlimmetsGuildSummary::nation);
}

void GlimmetsMemberDetails::Describe(Type<GlimmetsMemberDetails>& type)
{
    type.Field("playerId", &GlimmetsMemberDetails::playerId);
    type.Field("displayName", &GlimmetsMemberDetails::displayName);
    type.Field("rank", &GlimmetsMemberDetails::rank);
    // A plain integer holding a set of bits, unlike the join policy, which travels by name.
    type.Field("permissions", &GlimmetsMemberDetails::permissions);
    type.Field("joinedAt", &GlimmetsMemberDetails::joinedAt);
}

void GlimmetsMemberSummary::Describe(Type<GlimmetsMemberSummary>& type)
{
    type.Field("playerId", &GlimmetsMemberSummary::playerId);
    type.Field("displayName", &GlimmetsMemberSummary::displayName);
    type.Field("rank", &GlimmetsMemberSummary::rank);
}

void PendingGuild::Describe(Type<PendingGuild>& type)
{
    // "guildId" here, where the guild records themselves say "id".
    type.Field("guildId", &PendingGuild::guildId);
    type.Field("guildName", &PendingGuild::guildName);
    // The same kind of date is "whenAdded" for a pending guild and "addedAt" for a pending member.
    type.Field("whenAdded", &PendingGuild::whenAdded);
    type.Field("joinPolicy", &PendingGuild::joinPolicy);
}

void PendingMember::Describe(Type<PendingMember>& type)
{
    type.Field("playerId", &PendingMember::playerId);
    type.Field("displayName", &PendingMember::displayName);
    type.Field("pendingType", &PendingMember::pendingType);
    type.Field("addedAt", &PendingMember::addedAt);
}

void GuildRankPermissions::Describe(Type<GuildRankPermissions>& type)
{
    // Read into an `int`, while a member's own `rank` is a `std::uint8_t`; comparing the two
    // promotes the smaller one.
    type.Field("rank", &GuildRankPermissions::rank);
    type.Field("permissions", &GuildRankPermissions::permissions);
}

} // namespace glimmets
