// The requests and replies of the guild endpoints.
#pragma once

#include "game/social/guilds/GuildRecords.h"

namespace glimmets
{

// Joining sends the guild's id inside this object, while applying, leaving and answering an
// invitation send it as a bare integer. The form of the id thus depends on the endpoint.
struct GuildMembershipRequest
{
    static void Describe(Type<GuildMembershipRequest>& type);

    int guildId = 0;
};

// Names a guild and the player acted on or asked about. `GuildMemberChange` fixes it as the
// request of its endpoints, and `GetMemberDetailsRequest` is the same type, so a field added here
// goes out with a kick as well as with a plain lookup.
struct GuildMembershipManagementRequest
{
    static void Describe(Type<GuildMembershipManagementRequest>& type);

    int guildId = 0;
    int playerId = 0;
};

struct CreateGuildRequest
{
    static void Describe(Type<CreateGuildRequest>& type);

    std::string name;
    std::string description;
    std::string language;
    // A request that leaves this unset asks for an open guild.
    JoinPolicy joinPolicy = JoinPolicy::Open;
    std::string nation;
};

struct ChangeGuildNameRequest
{
    static void Describe(Type<ChangeGuildNameRequest>& type);

    int guildId = 0;
    std::string newName;
};

struct ChangeGuildDescriptionRequest
{
    static void Describe(Type<ChangeGuildDescriptionRequest>& type);

    int guildId = 0;
    std::string newDescription;
};

struct ChangeGuildLanguageRequest
{
    static void Describe(Type<ChangeGuildLanguageRequest>& type);

    int guildId = 0;
    std::string newLanguage;
};

struct ChangeGuildNationRequest
{
    static void Describe(Type<ChangeGuildNationRequest>& type);

    int guildId = 0;
    std::string newNation;
};

struct ChangeGuildJoinPolicyRequest
{
    static void Describe(Type<ChangeGuildJoinPolicyRequest>& type);

    int guildId = 0;
    // Sent by name but answered by code: for `ByInvitation` the code is "i", which
    // `GuildUtils::JoinPolicyFromCode` turns back into the policy.
    JoinPolicy newJoinPolicy = JoinPolicy::Open;
};

struct ChangeMemberRankRequest
{
    static void Describe(Type<ChangeMemberRankRequest>& type);

    int guildId = 0;
    int playerId = 0;
    // The default 0 is none of the `GuildRank` values, so this has to be set. Promoting a member
    // to officer lowers the number from 3 to 2.
    std::uint8_t newRank = 0;
};

struct ChangeRankPermissionsRequest
{
    static void Describe(Type<ChangeRankPermissionsRequest>& type);

    int guildId = 0;
    int rank = 0;
    // Bits of `GuildPermission`: 768 is `KickMember` (256) with `AcceptOrInviteMember` (512).
    int newPermissions = 0;
};

struct GetJoinableGuildsRequest
{
    static void Describe(Type<GetJoinableGuildsRequest>& type);

    std::string language;
    int offset = 0;
    int count = 0;
};

using GetMemberDetailsRequest = GuildMembershipManagementRequest;

struct GetJoinableGuildsResponse
{
    static void Describe(Type<GetJoinableGuildsResponse>& type);

    std::vector<GlimmetsGuildSummary> guilds;
};

struct GetAllMyGuildMembersResponse
{
    static void Describe(Type<GetAllMyGuildMembersResponse>& type);

    std::vector<GuildMember> members;
};

// Applications and invitations share this reply, and `pendingType` tells which of them the list
// holds.
struct GetGuildPendingsResponse
{
    static void Describe(Type<GetGuildPendingsResponse>& type);

    int guildId = 0;
    PendingType pendingType = PendingType::Application;
    std::vector<PendingMember> pendings;
};

// Applications and invitations can stand side by side in this list, so the receiver has to look at
// the `joinPolicy` of each entry.
struct GetMyPendingGuildsResponse
{
    static void Describe(Type<GetMyPendingGuildsResponse>& type);

    std::vector<PendingGuild> pendings;
};

struct GetRankPermissionsRessponse
{
    static void Describe(Type<GetRankPermissionsRessponse>& type);

    int guildId = 0;
    std::vector<GuildRankPermissions> rankPermissions;
};

} // namespace glimmets
