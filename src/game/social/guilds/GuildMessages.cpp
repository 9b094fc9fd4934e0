/*
 * Pairs the members of each guild message with the names they have as JSON fields. Every
 * `Describe` gives its `Type` object a name and a member pointer for each field, and keeps no
 * state of its own. List elements such as `PendingGuild` are described by their own record types,
 * so a reply here names just the list around them. The quoted names are the contract with the
 * server: a C++ member can be renamed alone, a string only together with the other side.
 */
#include "game/social/guilds/GuildMessages.h"

namespace glimmets
{

void GuildMembershipRequest::Describe(Type<GuildMembershipRequest>& type)
{
    type.Field("guildId", &GuildMembershipRequest::guildId);
}

void GuildMembershipManagementRequest::Describe(Type<GuildMembershipManagementRequest>& type)
{
    type.Field("guildId", &GuildMembershipManagementRequest::guildId);
    type.Field("playerId", &GuildMembershipManagementRequest::playerId);
}

void CreateGuildRequest::Describe(Type<CreateGuildRequest>& type)
{
    type.Field("name", &CreateGuildRequest::name);
    type.Field("description", &CreateGuildRequest::description);
    type.Field("language", &CreateGuildRequest::language);
    // Goes through `Codec<JoinPolicy>`, which writes the enumerator's name:
    // `JoinPolicy::ByApplication` is sent as "ByApplication", not as 2. Renaming an enumerator
    // therefore changes the message.
    type.Field("joinPolicy", &CreateGuildRequest::joinPolicy);
    type.Field("nation", &CreateGuildRequest::nation);
}

void ChangeGuildNameRequest::Describe(Type<ChangeGuildNameRequest>& type)
{
    type.Field("guildId", &ChangeGuildNameRequest::guildId);
    // The new text has a different field name in each of the setting requests, so one struct could
    // not serve them all, although `ChangeSetting` sends them alike.
    type.Field("newName", &ChangeGuildNameRequest::newName);
}

void ChangeGuildDescriptionRequest::Describe(Type<ChangeGuildDescriptionRequest>& type)
{
    type.Field("guildId", &ChangeGuildDescriptionRequest::guildId);
    type.Field("newDescription", &ChangeGuildDescriptionRequest::newDescription);
}

void ChangeGuildLanguageRequest::Describe(Type<ChangeGuildLanguageRequest>& type)
{
    type.Field("guildId", &ChangeGuildLanguageRequest::guildId);
    type.Field("newLanguage", &ChangeGuildLanguageRequest::newLanguage);
}

void ChangeGuildNationRequest::Describe(Type<ChangeGuildNationRequest>& type)
{
    type.Field("guildId", &ChangeGuildNationRequest::guildId);
    type.Field("newNation", &ChangeGuildNationRequest::newNation);
}

void ChangeGuildJoinPolicyRequest::Describe(Type<ChangeGuildJoinPolicyRequest>& type)
{
    type.Field("guildId", &ChangeGuildJoinPolicyRequest::guildId);
    type.Field("newJoinPolicy", &ChangeGuildJoinPolicyRequest::newJoinPolicy);
}

void ChangeMemberRankRequest::Describe(Type<ChangeMemberRankRequest>& type)
{
    type.Field("guildId", &ChangeMemberRankRequest::guildId);
    type.Field("playerId", &ChangeMemberRankRequest::playerId);
    type.Field("newRank", &ChangeMemberRankRequest::newRank);
}

void ChangeRankPermissionsRequest::Describe(Type<ChangeRankPermissionsRequest>& type)
{
    type.Field("guildId", &ChangeRankPermissionsRequest::guildId);
    type.Field("rank", &ChangeRankPermissionsRequest::rank);
    type.Field("newPermissions", &ChangeRankPermissionsRequest::newPermissions);
}

void GetJoinableGuildsRequest::Describe(Type<GetJoinableGuildsRequest>& type)
{
    type.Field("language", &GetJoinableGuildsRequest::language);
    type.Field("offset", &GetJoinableGuildsRequest::offset);
    type.Field("count", &GetJoinableGuildsRequest::count);
}

void GetJoinableGuildsResponse::Describe(Type<GetJoinableGuildsResponse>& type)
{
    // The list comes inside an object, under "guilds", not as a bare array. Its elements follow
    // `GlimmetsGuildSummary::Describe`.
    type.Field("guilds", &GetJoinableGuildsResponse::guilds);
}

void GetAllMyGuildMembersResponse::Describe(Type<GetAllMyGuildMembersResponse>& type)
{
    type.Field("members", &GetAllMyGuildMembersResponse::members);
}

void GetGuildPendingsResponse::Describe(Type<GetGuildPendingsResponse>& type)
{
    type.Field("guildId", &GetGuildPendingsResponse::guildId);
    // Read by name, so "Application" or "Invitation" is expected here, not a number. The elements
    // of `pendings` carry a `pendingType` of their own in the same form.
    type.Field("pendingType", &GetGuildPendingsResponse::pendingType);
    type.Field("pendings", &GetGuildPendingsResponse::pendings);
}

void GetMyPendingGuildsResponse::Describe(Type<GetMyPendingGuildsResponse>& type)
{
    type.Field("pendings", &GetMyPendingGuildsResponse::pendings);
}

void GetRankPermissionsRessponse::Describe(Type<GetRankPermissionsRessponse>& type)
{
    type.Field("guildId", &GetRankPermissionsRessponse::guildId);
    type.Field("rankPermissions", &GetRankPermissionsRessponse::rankPermissions);
}

} // namespace glimmets
