// The ways into and out of a guild, and its members' ranks.

#include "server/accounts/Accounts.h"
#include "server/core/Throttle.h"
#include "server/guilds/Guild.h"

namespace server
{
namespace
{

// The kinds of row in guild_pendings.
constexpr const char* Application = "Application";
// Each kind is stored in the table, sent to clients as pendingType and made part of a refusal code
// in TakePending, so a change to the text reaches all three.
constexpr const char* Invitation = "Invitation";

/// A request that names a guild and a player, from a member who has the permission for it.
struct Management
{
    // The members are built in the order of their declaration, and callerRank reads from guild, so
    // guild must stay declared before it. A needed permission of nullopt names none.
    Management(Call& call, std::optional<Permission> needed)
        : guild(Guild::OfCaller(call, call.Body().At("guildId").AsInt(), needed)),
          player(call.Body().At("playerId").AsInt()), callerRank(guild.Member(call.account.Id()).rank)
    {
    }

    void RequireLowerRank() const
    {
        // A smaller number is a higher rank. A caller of rank 1 can act on rank 2, but not on rank
        // 1 or 0. This also keeps callers from acting on themselves, as their own rank is equal.
        if (guild.Member(player).rank <= callerRank)
            RefuseAsForbidden("That only works on members below your own rank.");
    }

    Guild guild;
    AccountId player;
    int callerRank;
};

/// How many invitations and applications each guild, account and address has sent lately. Kept in memory, as the
/// new accounts of an address are.
struct GuildRequests
{
    explicit GuildRequests(Context& context)
        : invitationsByGuild(context.options.guildRequests.invitationsByGuild),
          invitationsByAccount(context.options.guildRequests.invitationsByAccount),
          invitationsByAddress(context.options.guildRequests.invitationsByAddress, context.options.listen.networks),
          applicationsByAccount(context.options.guildRequests.applicationsByAccount),
          applicationsByAddress(context.options.guildRequests.applicationsByAddress, context.options.listen.networks)
    {
    }

    // Keyed by the guild's id, so everyone who invites for a guild draws on one allowance.
    Throttle invitationsByGuild;
    // Keyed by the sender's id, so it follows an account from one guild to another.
    Throttle invitationsByAccount;
    Throttle invitationsByAddress;
    Throttle applicationsByAccount;
    Throttle applicationsByAddress;
};

/// A throttle of `GuildRequests`, the key that the request counts under, and the setting that bounds it.
struct Charged
{
    // Not owned. It points into the GuildRequests state, which must outlive the charge.
    Throttle* throttle;
    // An empty key leaves this throttle out of both the check and the count.
    std::string key;
    const char* bound;
};

/// Counts the request against each throttle with its key and against the address's, or refuses it and counts nothing
/// when any is spent. A request that comes with no address counts for no address.
void Charge(Call& call, std::initializer_list<Charged> charges, Throttle& byAddress, const char* addressBound,
            const Refusal& refusal)
{
    // One moment serves both passes, so the counting works with the same time as the check.
    const Timestamp now = call.context.Now();
    const AddressKey& address = call.request.address;
    // This pass only asks. If it also counted, a request that the guild's throttle allows and the
    // account's refuses would use up some of the guild's allowance though nothing was sent.
    for (const auto& [throttle, key, bound] : charges)
        if (!key.empty() && !throttle->Allows(key, now))
            throw refusal.By(bound, call.account.Id());
    if (address.IsKnown() && !byAddress.Allows(address, now))
        throw refusal.By(addressBound, call.account.Id());
    // Nothing below refuses for a spent throttle, so the request is now counted everywhere it
    // applies.
    for (const auto& [throttle, key, bound] : charges)
        if (!key.empty())
            throttle->Take(key, now);
    if (address.IsKnown())
        byAddress.Take(address, now);
}

int PendingsOfGuild(Call& call, const Guild& guild, const char* kind)
{
    // Invite compares this count with the guild's limit before it adds another row.
    return call.db.Scalar("SELECT count(*) FROM guild_pendings WHERE guild_id = ? AND kind = ?", guild.Id(), kind)
        .Int();
}

// A list that others write into keeps its newest: the oldest give way, so that one more leaves it `limit` long. An
// honest invitation or application then always reaches its list, however many others have come before it.

void MakeRoomInGuildList(Call& call, const Guild& guild, const char* kind, int limit)
{
    // With a limit of 50 and 50 rows, 50 - 50 + 1 = 1 row goes, and the caller's insert brings the
    // list back to 50. With 30 rows the sum is -19, which max turns into 0. That matters because
    // SQLite takes a negative LIMIT as no limit, and would delete the whole list. The rowid
    // settles the order of rows added at the same time.
    call.db.Execute("DELETE FROM guild_pendings WHERE rowid IN (SELECT rowid FROM guild_pendings "
                    "WHERE guild_id = ?1 AND kind = ?2 ORDER BY added_at, rowid LIMIT max(0, "
                    "(SELECT count(*) FROM guild_pendings WHERE guild_id = ?1 AND kind = ?2) - ?3 + 1))",
                    guild.Id(), kind, limit);
}

void MakeRoomInPlayerList(Call& call, AccountId player, const char* kind, int limit)
{
    // The same sum as for a guild's list, but counted over all guilds that wrote to this player.
    // The row that gives way may thus be another guild's, and it then stops counting towards that
    // guild's own limit too.
    call.db.Execute("DELETE FROM guild_pendings WHERE rowid IN (SELECT rowid FROM guild_pendings "
                    "WHERE account_id = ?1 AND kind = ?2 ORDER BY added_at, rowid LIMIT max(0, "
                    "(SELECT count(*) FROM guild_pendings WHERE account_id = ?1 AND kind = ?2) - ?3 + 1))",
                    player, kind, limit);
}

// Apply and Invite ask this before they charge or insert, so a repeated request succeeds without a
// second row and without using up any allowance.
bool IsPending(Call& call, const Guild& guild, AccountId player, const char* kind)
{
    return call.db
        .First("SELECT 1 FROM guild_pendings WHERE guild_id = ? AND account_id = ? AND kind = ?", guild.Id(), player,
               kind)
        .has_value();
}

void AddPending(Call& call, const Guild& guild, AccountId player, const char* kind)
{
    // The values go in by position, so they must keep to the order of the table's columns: guild,
    // account, kind, time.
    call.db.Execute("INSERT INTO guild_pendings VALUES (?, ?, ?, ?)", guild.Id(), player, kind, call.context.Now());
}

void TakePending(Call& call, const Guild& guild, AccountId player, const char* kind)
{
    // The deletion is also the check: when no row goes, there was nothing to answer. A second
    // answer to the same invitation therefore ends here with the code "NoInvitation".
    if (!call.db.Execute("DELETE FROM guild_pendings WHERE guild_id = ? AND account_id = ? AND kind = ?", guild.Id(),
                         player, kind))
        throw Refusal(fmt::format("No{}", kind), "That is no longer pending.", Refusal::NotFound);
}

Json MemberJson(const Guild& guild, const GuildMember& member)
{
    // Permissions are worked out from the rank at the time of the request, so a change of rank
    // shows in the next answer.
    return Json::Object{{"playerId", member.id},
                        {"displayName", member.name},
                        {"rank", member.rank},
                        {"permissions", guild.PermissionsOf(member.rank)},
                        {"joinedAt", member.joinedAt}};
}

Json GetGuildIdForPlayer(Call& call)
{
    const std::optional<Guild> guild = Guild::OfPlayer(call.context, call.account.Id());
    // A player without a guild gets -1 as an ordinary answer, not a refusal.
    return guild ? guild->Id() : -1;
}

Json GetMyMembers(Call& call)
{
    // For a caller in no guild this passes -1 on, and leaves it to Guild::OfCaller to deal with
    // that id.
    const Guild guild = Guild::OfCaller(call, GetGuildIdForPlayer(call).AsInt());
    Json members = Json::Array{};
    for (const GuildMember& member : guild.Members())
        members.Append(MemberJson(guild, member));
    return Json::Object{{"members", members}};
}

Json GetMemberDetails(Call& call)
{
    // No permission is named and no ranks are compared, so members can look up those above them as
    // well.
    const Management request(call, std::nullopt);
    return MemberJson(request.guild, request.guild.Member(request.player));
}

Json GetMyPendingGuilds(Call& call)
{
    Json pendings = Json::Array{};
    // Both kinds come back in one list, oldest first. The fields are read by position, so the
    // order of the selected columns must match the row indexes below. Each kind is reported as the
    // join policy it belongs to, and whatever is not an application counts as an invitation.
    for (const Row& row :
         call.db.Query("SELECT id, name, added_at, kind FROM guild_pendings JOIN guilds ON id = guild_id "
                       "WHERE account_id = ? ORDER BY added_at, id",
                       call.account.Id()))
        pendings.Append(Json::Object{
            {"guildId", row[0].Int()},
            {"guildName", row[1].Text()},
            {"whenAdded", row[2].Int64()},
            {"joinPolicy", row[3].Text() == Application ? JoinPolicies::ByApplication : JoinPolicies::ByInvitation}});
    return Json::Object{{"pendings", pendings}};
}

Endpoint::Handler ListPending(const char* kind)
{
    // The handler runs long after ListPending has returned, so it captures the pointer by value.
    // The pointer stays valid because both kinds are string literals.
    return [kind](Call& call) {
        const Guild guild = Guild::OfCaller(call, call.Body().AsInt());
        Json pendings = Json::Array{};
        for (const Row& row :
             call.db.Query("SELECT id, display_name, added_at FROM guild_pendings JOIN accounts ON id = account_id "
                           "WHERE guild_id = ? AND kind = ? ORDER BY added_at, id",
                           guild.Id(), kind))
            pendings.Append(Json::Object{{"playerId", row[0].Int()},
                                         {"displayName", row[1].Text()},
                                         {"pendingType", kind},
                                         {"addedAt", row[2].Int64()}});
        return Json::Object{{"guildId", guild.Id()}, {"pendingType", kind}, {"pendings", pendings}};
    };
}

Json Join(Call& call)
{
    // The caller is not a member yet, so the guild is fetched by its id and not through
    // Guild::OfCaller.
    Guild guild = Guild::Get(call.context, call.Body().At("guildId").AsInt());
    if (guild.Settings().joinPolicy != JoinPolicies::Open)
        RefuseAsForbidden("That guild is not open to everyone.");
    guild.Add(call.account.Id());
    return guild.Id();
}

Json Apply(Call& call)
{
    const Guild guild = Guild::Get(call.context, call.Body().AsInt());
    if (guild.Settings().joinPolicy != JoinPolicies::ByApplication)
        RefuseAsForbidden("That guild takes no applications.");
    // Only applications to other guilds count here. One to this same guild passes, and is answered
    // as a repeat further down.
    if (call.db.First("SELECT 1 FROM guild_pendings WHERE account_id = ? AND kind = ? AND guild_id <> ?",
                      call.account.Id(), Application, guild.Id()))
        throw Refusal("AlreadyApplied", "You have already applied to another guild.");
    // The checks that can turn the player away come before Charge, so a request refused by them
    // costs no allowance.
    RequireNoGuild(call.context, call.account.Id());
    if (IsPending(call, guild, call.account.Id(), Application))
        return guild.Id();
    GuildRequests& sent = call.context.State<GuildRequests>();
    Charge(call,
           {{&sent.applicationsByAccount, std::to_string(call.account.Id()), "guildRequests.applicationsByAccount"}},
           sent.applicationsByAddress, "guildRequests.applicationsByAddress",
           Refusal("TooManyApplications", "Too many applications have been sent from here lately. Try again later.",
                   Refusal::TooManyRequests));
    // This follows Charge, since a throttled request must not push out somebody else's
    // application. It comes before the insert, for which it leaves a place.
    MakeRoomInGuildList(call, guild, Application, call.context.options.guildRequests.applicationsPerGuild);
    AddPending(call, guild, call.account.Id(), Application);
    return guild.Id();
}

Json Invite(Call& call)
{
    const Management request(call, Permission::AcceptOrInvite);
    const std::optional<Account> invited = Accounts::Find(call.context, request.player);
    // The id comes from the request, so it may belong to nobody. Past this check the optional is
    // known to hold an account.
    if (!invited)
        throw Refusal("NoSuchPlayer", "No player has that id.", Refusal::NotFound);
    if (request.guild.Settings().joinPolicy == JoinPolicies::Closed)
        RefuseAsForbidden("A closed guild takes no new members.");
    RequireNoGuild(call.context, request.player);
    // A repeat is answered before the guild's limit is looked at, so it succeeds even when the
    // guild has all its invitations out.
    if (IsPending(call, request.guild, request.player, Invitation))
        return invited->DisplayName();
    const GuildRequestLimits& limits = call.context.options.guildRequests;
    // The guild's own list refuses when full, unlike the player's list below, where the oldest
    // gives way. With a limit of 20, the twentieth invitation goes out and the next is refused.
    if (PendingsOfGuild(call, request.guild, Invitation) >= limits.invitationsPerGuild)
        throw Refusal("GuildInvitationsFull",
                      "Your guild has all the invitations out that it can. Revoke one, or wait for an answer.");
    GuildRequests& sent = call.context.State<GuildRequests>();
    // The invitation counts three times: for the guild, for the sender and for the sender's
    // address. One spent throttle is enough to refuse it.
    Charge(call,
           {{&sent.invitationsByGuild, std::to_string(request.guild.Id()), "guildRequests.invitationsByGuild"},
            {&sent.invitationsByAccount, std::to_string(call.account.Id()), "guildRequests.invitationsByAccount"}},
           sent.invitationsByAddress, "guildRequests.invitationsByAddress",
           Refusal("TooManyInvitations", "Too many invitations have been sent from here lately. Try again later.",
                   Refusal::TooManyRequests));
    // Only an invitation that passed every check may displace an older one from the player's list.
    MakeRoomInPlayerList(call, request.player, Invitation, limits.invitationsPerPlayer);
    AddPending(call, request.guild, request.player, Invitation);
    return invited->DisplayName();
}

// Both answers use up the pending row. Yes also makes the player a member.
enum class Answer
{
    Yes,
    No
};

/// The player's own answer to an invitation, or their withdrawal of an application.
Endpoint::Handler AnswerAsPlayer(const char* kind, Answer answer)
{
    return [=](Call& call) {
        Guild guild = Guild::Get(call.context, call.Body().AsInt());
        // The row is what entitles the player to join, so it must be taken before Add. Without
        // this step the id of a guild would be enough to enter it, whatever its join policy.
        TakePending(call, guild, call.account.Id(), kind);
        if (answer == Answer::Yes)
            guild.Add(call.account.Id());
        return Json(guild.Id());
    };
}

/// The guild's answer to an application, or its withdrawal of an invitation.
Endpoint::Handler AnswerAsGuild(const char* kind, Answer answer)
{
    return [=](Call& call) {
        // RequireLowerRank has no place here, as the player is not yet a member and has no rank to
        // compare. The request is not const because Add changes its guild.
        Management request(call, Permission::AcceptOrInvite);
        TakePending(call, request.guild, request.player, kind);
        if (answer == Answer::Yes)
            request.guild.Add(request.player);
        return Json(request.player);
    };
}

Json Leave(Call& call)
{
    // Leaving is a permission too, so a rank without it cannot leave this way.
    Guild guild = Guild::OfCaller(call, call.Body().AsInt(), Permission::Leave);
    guild.Remove(call.account.Id());
    return guild.Id();
}

Json Kick(Call& call)
{
    Management request(call, Permission::Kick);
    // The permission alone is not enough: the target must also stand below the caller, which rules
    // out kicking oneself or an equal.
    request.RequireLowerRank();
    request.guild.Remove(request.player);
    return request.player;
}

Json ChangeMemberRank(Call& call)
{
    Management request(call, Permission::ChangeMemberRank);
    // This looks at the rank the member has now, and the range check below at the one they are to
    // get.
    request.RequireLowerRank();
    const int rank = call.Body().At("newRank").AsInt();
    // The range runs from officer to plain member, so leadership cannot be handed out here.
    // ChangeLeader does that, as it also has to demote the old leader.
    if (rank < Guild::OfficerRank || rank > Guild::MemberRank)
        throw Refusal("BadRank", "A member can only be made an officer or a plain member.");
    request.guild.SetRank(request.player, rank);
    return rank;
}

Json ChangeLeader(Call& call)
{
    Management request(call, Permission::ChangeLeader);
    // Held as a value of its own, since its id is still needed after the first SetRank has changed
    // the guild.
    const GuildMember successor = request.guild.Member(request.player);
    // Relies on Members() listing the leader first. The old leader must step down before the
    // successor rises: a leader who names themselves is made an officer and then leader again,
    // while the reverse order would leave the guild without one.
    request.guild.SetRank(request.guild.Members().front().id, Guild::OfficerRank);
    request.guild.SetRank(successor.id, Guild::LeaderRank);
    return successor.id;
}

const Endpoint getGuildIdForPlayer{"guilds/getGuildIdForPlayer", GetGuildIdForPlayer};
const Endpoint getMyMembers{"guilds/getMyMembers", GetMyMembers};
const Endpoint getMemberDetails{"guilds/getMemberDetails", GetMemberDetails};
const Endpoint getMyPendingGuilds{"guilds/getMyPendingGuilds", GetMyPendingGuilds};
// The kind is fixed when the handler is made, so one function serves both lists.
const Endpoint getApplications{"guilds/getApplicationsToMyGuild", ListPending(Application)};
const Endpoint getInvitations{"guilds/getInvitationsToMyGuild", ListPending(Invitation)};
const Endpoint join{"guilds/join", Join};
const Endpoint apply{"guilds/apply", Apply};
const Endpoint cancelApplication{"guilds/cancelApplication", AnswerAsPlayer(Application, Answer::No)};
const Endpoint acceptApplicant{"guilds/acceptApplicant", AnswerAsGuild(Application, Answer::Yes)};
const Endpoint rejectApplicant{"guilds/rejectApplicant", AnswerAsGuild(Application, Answer::No)};
// Handled exactly as rejectApplicant: two paths lead to the same answer.
const Endpoint declineApplication{"guilds/declineApplication", AnswerAsGuild(Application, Answer::No)};
const Endpoint invite{"guilds/invite", Invite};
const Endpoint revokeInvitation{"guilds/revokeInvitation", AnswerAsGuild(Invitation, Answer::No)};
// The player says yes to an invitation and the guild says yes to an application, so whoever did
// not send it is the one to accept it.
const Endpoint acceptInvitation{"guilds/acceptInvitation", AnswerAsPlayer(Invitation, Answer::Yes)};
const Endpoint declineInvitation{"guilds/declineInvitation", AnswerAsPlayer(Invitation, Answer::No)};
const Endpoint leave{"guilds/leave", Leave};
const Endpoint kick{"guilds/kick", Kick};
const Endpoint changeMemberRank{"guilds/changeMemberRank", ChangeMemberRank};
const Endpoint changeLeader{"guilds/changeLeader", ChangeLeader};

} // namespace
} // namespace server
