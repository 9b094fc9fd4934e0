// What a guild's ranks may do, and the codes and display texts of permissions and join policies.
#pragma once

#include "game/social/guilds/GuildRecords.h"

namespace glimmets
{

enum class GuildPermission
{
    None = 0,
    LeaveGuild = 1,
    DestroyGuild = 2,
    ChangeGuildLeader = 4,
    ChangeGuildName = 16,
    ChangeGuildDescription = 32,
    ChangeGuildLanguage = 64,
    ChangeGuildJoinPolicy = 128,
    KickMember = 256,
    AcceptOrInviteMember = 512,
    ChangeRankPermissions = 1024,
    ChangeMemberRank = 2048,
    ChangeNation = 65536,
    All = -1
};
ENUM_NAMES(GuildPermission, None, LeaveGuild, DestroyGuild, ChangeGuildLeader, ChangeGuildName, ChangeGuildDescription,
           ChangeGuildLanguage, ChangeGuildJoinPolicy, KickMember, AcceptOrInviteMember, ChangeRankPermissions,
           ChangeMemberRank, ChangeNation, All)

namespace GuildUtils
{
std::string JoinPolicyToDisplayString(JoinPolicy policy);
std::string JoinPolicyToCode(JoinPolicy policy);
/// `Closed` for an unknown code.
JoinPolicy JoinPolicyFromCode(std::string_view code);

/// "Invalid" for anything but a single permission.
std::string GuildPermissionToDisplayString(GuildPermission permission);

/// Of several bits, any one is enough.
constexpr bool IsGuildPermissionGranted(GuildPermission permission, int permissionSet)
{
    return (static_cast<int>(permission) & permissionSet) != 0;
}

constexpr int GrantGuildPermission(GuildPermission permission, int permissionSet)
{
    return permissionSet | static_cast<int>(permission);
}

constexpr int DenyGuildPermission(GuildPermission permission, int permissionSet)
{
    return permissionSet & ~static_cast<int>(permission);
}
} // namespace GuildUtils

} // namespace glimmets
