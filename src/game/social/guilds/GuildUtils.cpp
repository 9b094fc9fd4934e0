/*
 * Turns join policies and single permissions into display texts, and join policies into one-letter
 * codes and back. The policy functions all search one table, so a policy's code and text are kept
 * in one row; permission texts come from a map. A value without an entry gets a fallback instead
 * of an error.
 */
#include "game/social/guilds/GuildUtils.h"

namespace glimmets::GuildUtils
{
namespace
{

constexpr const char* Invalid = "Invalid";

struct PolicyForms
{
    JoinPolicy policy;
    std::string_view code;
    const char* displayText;
};

// Policies and codes must each stay unique, since a search stops at the first match.
constexpr PolicyForms policies[]{{JoinPolicy::Open, "o", "Open"},
                                 {JoinPolicy::Closed, "c", "Closed"},
                                 {JoinPolicy::ByApplication, "a", "By Application"},
                                 {JoinPolicy::ByInvitation, "i", "By Invitation"}};

const std::map<GuildPermission, const char*> permissionTexts{
    {GuildPermission::LeaveGuild, "Leave Guild"},
    {GuildPermission::DestroyGuild, "Destroy Guild"},
    {GuildPermission::ChangeGuildLeader, "Change Leader"},
    {GuildPermission::ChangeGuildName, "Change Name"},
    {GuildPermission::ChangeGuildDescription, "Change Description"},
    {GuildPermission::ChangeGuildLanguage, "Change Lanuguage"},
    {GuildPermission::ChangeGuildJoinPolicy, "Change Join Policy"},
    {GuildPermission::KickMember, "Kick Member"},
    {GuildPermission::AcceptOrInviteMember, "Accept or Invite"},
    {GuildPermission::ChangeRankPermissions, "Change Rank Permissions"},
    {GuildPermission::ChangeMemberRank, "Change Member Rank"},
    {GuildPermission::ChangeNation, "Change Nation"}};

} // namespace

std::string JoinPolicyToDisplayString(JoinPolicy policy)
{
    const auto found = std::ranges::find(policies, policy, &PolicyForms::policy);
    return found == std::end(policies) ? Invalid : found->displayText;
}

std::string JoinPolicyToCode(JoinPolicy policy)
{
    const auto found = std::ranges::find(policies, policy, &PolicyForms::policy);
    // A `std::string_view` becomes a `std::string` only when asked explicitly.
    return found == std::end(policies) ? "" : std::string(found->code);
}

JoinPolicy JoinPolicyFromCode(std::string_view code)
{
    // Compares the whole code, case included: "a" gives `ByApplication`, while "A" matches no row
    // and ends as `Closed`.
    const auto found = std::ranges::find(policies, code, &PolicyForms::code);
    return found == std::end(policies) ? JoinPolicy::Closed : found->policy;
}

std::string GuildPermissionToDisplayString(GuildPermission permission)
{
    // Looks up the whole value, not its bits: 1 and 2 together make 3, which has no entry.
    const auto found = permissionTexts.find(permission);
    return found == permissionTexts.end() ? Invalid : found->second;
}

} // namespace glimmets::GuildUtils
