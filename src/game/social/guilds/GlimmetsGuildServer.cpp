/*
 * Sends the player's guild requests and keeps a local copy of what the replies say about the
 * player's own guild. Each request method queues a transaction and returns at once; the result
 * arrives later through onFinished or onError. Where a reply changes the cached guild id, details,
 * members or pending entries, Then applies that change before the caller's onFinished runs.
 * Details, members and invitations stay empty until they are loaded, and updates to them are
 * skipped while they are. Initialize supplies the guild id and the chat namespace, and
 * ClearCachedData forgets the guild but not the namespace.
 */
#include "game/social/guilds/GlimmetsGuildServer.h"

#include "engine/core/Clock.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/net/NetworkManager.h"
#include "game/publisher/AmbServer.h"
#include "game/social/guilds/GuildTransactions.h"
#include "game/social/guilds/GuildUtils.h"
#include "game/social/guilds/TempGuildErrorPopup.h"

namespace glimmets
{
namespace
{

// Takes its arguments by value and moves them into the transaction, so nothing in it refers to the
// caller's locals. The returned bool is AddTransaction's answer about queueing and says nothing
// about the outcome of the request.
template <class Transaction, class... Arguments>
bool Queue(Arguments... arguments)
{
    return NetworkManager::AddTransaction(std::make_shared<Transaction>(std::move(arguments)...),
                                          {.triggersUI = true, .showConnectionWait = true});
}

} // namespace

// Wraps the caller's callback so that apply sees the reply first and its return value is what the
// caller receives. Both are captured by value because the reply comes after the request method has
// returned. std::invoke also accepts a pointer to a data member, which is how
// &GetJoinableGuildsResponse::guilds unpacks a reply without a lambda. The return type is deduced,
// so this definition has to stay above its uses.
template <class Payload, class Apply>
auto GlimmetsGuildServer::Then(Finished<Payload> onFinished, Apply apply)
{
    return [onFinished, apply](const auto& reply) { onFinished(std::invoke(apply, reply)); };
}

// The two overloads bring different error types to the same popup: here the code is a number and
// is turned into text, while the other one has optional text. A missing part is shown as an empty
// string.
void GlimmetsGuildServer::ShowErrorPopup(const ErrorDTO& error)
{
    TempGuildErrorPopup::Open(std::to_string(error.errorCode), error.description.value_or(""), error.valueMap);
}

void GlimmetsGuildServer::ShowErrorPopup(const Quarb::QuarbRequestException& error)
{
    TempGuildErrorPopup::Open(error.errorCode.value_or(""), error.errorMessage.value_or(""), error.details);
}

// Sets only the id, the member limit and the chat namespace; details, members and pending entries
// have to be requested separately.
void GlimmetsGuildServer::Initialize(int myGuildId, int maxGuildMembers, std::string roomNamespace)
{
    MyGuildId = myGuildId;
    MaxGuildMembersCount = maxGuildMembers;
    chatRoomNamespace = std::move(roomNamespace);
}

// Leaves MaxGuildMembersCount and chatRoomNamespace alone, so a player who joins another guild
// later gets a chat room name without a new Initialize.
void GlimmetsGuildServer::ClearCachedData()
{
    MyGuildId = NoGuild;
    MyGuildDetails.reset();
    MyGuildMemberDetails.reset();
    MyPendingApplication.reset();
    MyPendingInvitations.reset();
}

// With the namespace "eu" and guild id 42 the name is "Glimmets.Guild.eu.42". Without a guild
// there is no name at all, rather than one built from the NoGuild id.
OptionalText GlimmetsGuildServer::GetChatRoomName() const
{
    if (!IsInGuild())
        return std::nullopt;
    return fmt::format("Glimmets.Guild.{}.{}", chatRoomNamespace, MyGuildId);
}

// Null until GetMyGuildMembers has filled the list, and also when the list does not hold the
// player. Callers have to test the result.
GuildMember GlimmetsGuildServer::GetMyDetails() const
{
    return MyGuildMemberDetails ? FindMember(NetworkManager::DataServer()->UserId()) : nullptr;
}

// Replaces both caches as a whole, so entries that are no longer in the reply disappear.
void GlimmetsGuildServer::SetMyPendings(const std::vector<PendingGuild>& pendings)
{
    MyPendingApplication.reset();
    // An empty map means that the invitations were loaded and there are none, whereas an unset one
    // means that they were not loaded.
    MyPendingInvitations.emplace();
    for (const PendingGuild& pending : pendings)
    {
        // Only one application is kept, so a later one in the list replaces an earlier one.
        // Invitations are keyed by guild id: entries for guilds 12, 30 and 30 leave two, with the
        // last one for 30. Other join policies are passed over.
        if (pending.joinPolicy == JoinPolicy::ByApplication)
            MyPendingApplication = pending;
        else if (pending.joinPolicy == JoinPolicy::ByInvitation)
            (*MyPendingInvitations)[pending.guildId] = pending;
    }
}

// Like the other setting updates below, this does nothing while the details are not loaded.
// GetMyGuildDetails brings the complete set later, so no half-filled details are ever created
// here.
void GlimmetsGuildServer::MyGuildNameChanged(const std::string& name)
{
    if (MyGuildDetails)
        MyGuildDetails->name = name;
}

void GlimmetsGuildServer::MyGuildDescriptionChanged(const std::string& description)
{
    if (MyGuildDetails)
        MyGuildDetails->description = description;
}

void GlimmetsGuildServer::MyGuildLanguageChanged(const std::string& language)
{
    if (MyGuildDetails)
        MyGuildDetails->language = language;
}

void GlimmetsGuildServer::MyGuildNationChanged(const std::string& nation)
{
    if (MyGuildDetails)
        MyGuildDetails->nation = nation;
}

void GlimmetsGuildServer::MyGuildJoinPolicyChanged(JoinPolicy joinPolicy)
{
    if (MyGuildDetails)
        MyGuildDetails->joinPolicy = joinPolicy;
}

bool GlimmetsGuildServer::GetMyGuildId(Finished<int> onFinished, Failed onError)
{
    // The lambda both stores the id and passes it on, because an assignment yields the assigned
    // value. It captures this, so the object has to outlive its queued requests.
    return Queue<GetMyGuildIdTransaction>(server, Then(onFinished, [this](int id) { return MyGuildId = id; }), onError);
}

bool GlimmetsGuildServer::GetMyPendingGuilds(Finished<std::vector<PendingGuild>> onFinished, Failed onError)
{
    // The reply bundles the entries, so the lambda hands the caller the plain list after both
    // caches have been rebuilt from it.
    return Queue<GetMyPendingGuildsTransaction>(server,
                                                Then(onFinished,
                                                     [this](const GetMyPendingGuildsResponse& reply) {
                                                         SetMyPendings(reply.pendings);
                                                         return reply.pendings;
                                                     }),
                                                onError);
}

bool GlimmetsGuildServer::CreateGuild(const std::string& name, const std::string& description,
                                      const std::string& nation, const std::string& language, JoinPolicy joinPolicy,
                                      Finished<int> onFinished, Failed onError)
{
    return Queue<CreateGuildTransaction>(server, CreateGuildRequest{name, description, language, joinPolicy, nation},
                                         Then(onFinished, [this](int id) { return MyGuildId = id; }), onError);
}

// The bool given to onFinished is true whenever it is called; a failed request goes to onError
// instead. The guild id is read when the request is queued, not when the reply arrives.
bool GlimmetsGuildServer::DestroyMyGuild(Finished<bool> onFinished, Failed onError)
{
    return Queue<DisbandMyGuildTransaction>(server, MyGuildId,
                                            Then(onFinished,
                                                 [this](int) {
                                                     OnGuildGone("guild_destroy");
                                                     return true;
                                                 }),
                                            onError);
}

bool GlimmetsGuildServer::GetMyGuildDetails(Finished<GlimmetsGuildDetails> onFinished, Failed onError)
{
    // emplace returns a reference, but the lambda returns by value, so the caller works on a copy
    // and cannot change the cached details through it.
    return Queue<GetGuildDetailsTransaction>(
        server, MyGuildId,
        Then(onFinished, [this](const GlimmetsGuildDetails& details) { return MyGuildDetails.emplace(details); }),
        onError);
}

// Meant for any guild, so the reply goes straight to the caller and leaves MyGuildDetails
// untouched. Use GetMyGuildDetails to refresh the cache.
bool GlimmetsGuildServer::GetGuildDetails(int guildId, Finished<GlimmetsGuildDetails> onFinished, Failed onError)
{
    return Queue<GetGuildDetailsTransaction>(server, guildId, onFinished, onError);
}

// Shared path for the settings whose reply is text. The cache takes the value from the reply and
// not the one that was requested, so it follows whatever was accepted. The member pointer picks
// the field to update: ChangeMyGuildName, for example, passes MyGuildNameChanged.
template <class Transaction, class Request>
bool GlimmetsGuildServer::ChangeSetting(Request request, void (GlimmetsGuildServer::*changed)(const std::string&),
                                        Finished<std::string> onFinished, Failed onError)
{
    return Queue<Transaction>(server, std::move(request),
                              Then(onFinished,
                                   [this, changed](const std::string& value) {
                                       (this->*changed)(value);
                                       return value;
                                   }),
                              onError);
}

bool GlimmetsGuildServer::ChangeMyGuildName(const std::string& newName, Finished<std::string> onFinished,
                                            Failed onError)
{
    return ChangeSetting<ChangeMyGuildNameTransaction>(ChangeGuildNameRequest{MyGuildId, newName},
                                                       &GlimmetsGuildServer::MyGuildNameChanged, onFinished, onError);
}

bool GlimmetsGuildServer::ChangeMyGuildDescription(const std::string& newDescription, Finished<std::string> onFinished,
                                                   Failed onError)
{
    return ChangeSetting<ChangeMyGuildDescriptionTransaction>(ChangeGuildDescriptionRequest{MyGuildId, newDescription},
                                                              &GlimmetsGuildServer::MyGuildDescriptionChanged,
                                                              onFinished, onError);
}

bool GlimmetsGuildServer::ChangeMyGuildLanguage(const std::string& newLanguage, Finished<std::string> onFinished,
                                                Failed onError)
{
    return ChangeSetting<ChangeMyGuildLanguageTransaction>(ChangeGuildLanguageRequest{MyGuildId, newLanguage},
                                                           &GlimmetsGuildServer::MyGuildLanguageChanged, onFinished,
                                                           onError);
}

bool GlimmetsGuildServer::ChangeMyGuildNation(const std::string& newNation, Finished<std::string> onFinished,
                                              Failed onError)
{
    return ChangeSetting<ChangeMyGuildNationTransaction>(ChangeGuildNationRequest{MyGuildId, newNation},
                                                         &GlimmetsGuildServer::MyGuildNationChanged, onFinished,
                                                         onError);
}

bool GlimmetsGuildServer::ChangeMyGuildJoinPolicy(JoinPolicy newJoinPolicy, Finished<JoinPolicy> onFinished,
                                                  Failed onError)
{
    // Cannot go through ChangeSetting, because the reply is a text code that has to become a
    // JoinPolicy before it is cached and handed on.
    return Queue<ChangeMyGuildJoinPolicyTransaction>(server, ChangeGuildJoinPolicyRequest{MyGuildId, newJoinPolicy},
                                                     Then(onFinished,
                                                          [this](const std::string& code) {
                                                              const JoinPolicy policy =
                                                                  GuildUtils::JoinPolicyFromCode(code);
                                                              MyGuildJoinPolicyChanged(policy);
                                                              return policy;
                                                          }),
                                                     onError);
}

bool GlimmetsGuildServer::GetMemberDetails(int guildId, int playerId, Finished<GlimmetsMemberDetails> onFinished,
                                           Failed onError)
{
    return Queue<GetMemberDetailsTransaction>(server, GetMemberDetailsRequest{guildId, playerId}, onFinished, onError);
}

// The caller gets its own list, but the entries are handles to the same member objects as in the
// cache. A later rank change therefore shows in a list received earlier, while a kick removes the
// member from the cached list only.
bool GlimmetsGuildServer::GetMyGuildMembers(Finished<std::vector<GuildMember>> onFinished, Failed onError)
{
    return Queue<GetMyGuildMembersTransaction>(
        server,
        Then(onFinished,
             [this](const GetAllMyGuildMembersResponse& reply) { return MyGuildMemberDetails.emplace(reply.members); }),
        onError);
}

bool GlimmetsGuildServer::GetMyJoinableGuilds(const std::string& language, int offset, int count,
                                              Finished<std::vector<GlimmetsGuildSummary>> onFinished, Failed onError)
{
    // Offset and count are passed on as given, and the result is not cached, so a caller that
    // pages through guilds has to keep the earlier pages itself.
    return Queue<GetJoinableGuildsTransaction>(server, GetJoinableGuildsRequest{language, offset, count},
                                               Then(onFinished, &GetJoinableGuildsResponse::guilds), onError);
}

bool GlimmetsGuildServer::JoinGuild(int guildId, Finished<int> onFinished, Failed onError)
{
    // The id is taken from the reply, so MyGuildId does not change before the join has succeeded.
    return Queue<JoinGuildTransaction>(server, GuildMembershipRequest{guildId},
                                       Then(onFinished, [this](int id) { return MyGuildId = id; }), onError);
}

bool GlimmetsGuildServer::ApplyToGuild(int guildId, const std::string& guildName, Finished<int> onFinished,
                                       Failed onError)
{
    // Built before queueing, so its time is that of the request on the local clock and not that of
    // the reply. It becomes MyPendingApplication only on success, and the next GetMyPendingGuilds
    // replaces it with the reply's own entry.
    const PendingGuild application{guildId, guildName, Clock::UtcNow(), JoinPolicy::ByApplication};
    return Queue<ApplyToGuildTransaction>(server, guildId,
                                          Then(onFinished,
                                               [this, application](int reply) {
                                                   MyPendingApplication = application;
                                                   return reply;
                                               }),
                                          onError);
}

bool GlimmetsGuildServer::CancelApplication(int guildId, Finished<int> onFinished, Failed onError)
{
    return Queue<CancelApplicationTransaction>(server, guildId,
                                               Then(onFinished,
                                                    [this](int reply) {
                                                        // Clears the single cached application without
                                                        // comparing ids, since no more than one is ever
                                                        // held.
                                                        MyPendingApplication.reset();
                                                        return reply;
                                                    }),
                                               onError);
}

bool GlimmetsGuildServer::GetApplicationsToMyGuild(Finished<std::vector<PendingMember>> onFinished, Failed onError)
{
    return Queue<GetApplicationsToMyGuildTransaction>(server, MyGuildId,
                                                      Then(onFinished, &GetGuildPendingsResponse::pendings), onError);
}

// Changes nothing in the cached member list. To see the new member, call GetMyGuildMembers after
// this has finished.
bool GlimmetsGuildServer::AcceptApplicationToMyGuild(int applicantId, Finished<int> onFinished, Failed onError)
{
    return Queue<AcceptApplicantTransaction>(server, GuildMembershipManagementRequest{MyGuildId, applicantId},
                                             onFinished, onError);
}

bool GlimmetsGuildServer::RejectApplicationToMyGuild(int applicantId, Finished<int> onFinished, Failed onError)
{
    return Queue<RejectApplicationTransaction>(server, GuildMembershipManagementRequest{MyGuildId, applicantId},
                                               onFinished, onError);
}

bool GlimmetsGuildServer::GetInvitationsToMyGuild(Finished<std::vector<PendingMember>> onFinished, Failed onError)
{
    return Queue<GetInvitationsToMyGuildTransaction>(server, MyGuildId,
                                                     Then(onFinished, &GetGuildPendingsResponse::pendings), onError);
}

// The reply is text here, unlike the int of the other membership requests, and is handed on as it
// is. Invitations sent by the guild are not cached; MyPendingInvitations holds those that the
// player has received.
bool GlimmetsGuildServer::InviteToMyGuild(int invitedPlayerId, Finished<std::string> onFinished, Failed onError)
{
    return Queue<InviteToGuildTransaction>(server, GuildMembershipManagementRequest{MyGuildId, invitedPlayerId},
                                           onFinished, onError);
}

bool GlimmetsGuildServer::RevokeMyGuildInvitation(int invitedPlayerId, Finished<int> onFinished, Failed onError)
{
    return Queue<RevokeInvitationTransaction>(server, GuildMembershipManagementRequest{MyGuildId, invitedPlayerId},
                                              onFinished, onError);
}

bool GlimmetsGuildServer::AcceptInvitation(int guildId, Finished<int> onFinished, Failed onError)
{
    return Queue<AcceptInvitationTransaction>(server, guildId,
                                              Then(onFinished,
                                                   [this](int id) {
                                                       // The invitation is used up and goes before the new
                                                       // guild id is set, so onFinished finds both changes
                                                       // in place.
                                                       ForgetInvitation(id);
                                                       return MyGuildId = id;
                                                   }),
                                              onError);
}

bool GlimmetsGuildServer::DeclineInvitation(int guildId, Finished<int> onFinished, Failed onError)
{
    return Queue<DeclineInvitationTransaction>(server, guildId,
                                               Then(onFinished,
                                                    [this](int id) {
                                                        // Uses the id from the reply. MyGuildId stays as it
                                                        // is, since declining does not affect membership.
                                                        ForgetInvitation(id);
                                                        return id;
                                                    }),
                                               onError);
}

bool GlimmetsGuildServer::LeaveGuild(int guildId, Finished<int> onFinished, Failed onError)
{
    return Queue<LeaveGuildTransaction>(server, guildId,
                                        Then(onFinished,
                                             [this](int reply) {
                                                 // Runs before onFinished, so the caller's callback
                                                 // already finds the cached guild data cleared.
                                                 // Anything it needs from the old guild has to be
                                                 // saved beforehand.
                                                 OnGuildGone("guild_leave");
                                                 return reply;
                                             }),
                                        onError);
}

bool GlimmetsGuildServer::KickMember(int guildId, int memberId, Finished<int> onFinished, Failed onError)
{
    return Queue<KickMemberTransaction>(server, GuildMembershipManagementRequest{guildId, memberId},
                                        Then(onFinished,
                                             [this, memberId](int reply) {
                                                 // A found member proves that the list is loaded,
                                                 // which makes the dereference below valid. The
                                                 // handle is a copy, so std::erase does not compare
                                                 // against an element that it is moving. If the list
                                                 // is not loaded or lacks the member, the reply is
                                                 // still passed on.
                                                 if (const GuildMember member = FindMember(memberId))
                                                     std::erase(*MyGuildMemberDetails, member);
                                                 return reply;
                                             }),
                                        onError);
}

bool GlimmetsGuildServer::ChangeMemberRank(int guildId, int memberId, std::uint8_t newRank, Finished<int> onFinished,
                                           Failed onError)
{
    return Queue<ChangeMemberRankTransaction>(server, ChangeMemberRankRequest{guildId, memberId, newRank},
                                              Then(onFinished,
                                                   [this, memberId, newRank](int reply) {
                                                       // Writes the requested rank, as the reply is only
                                                       // passed through. The change is made in the shared
                                                       // member object, so no list has to be rebuilt.
                                                       if (const GuildMember member = FindMember(memberId))
                                                           member->rank = newRank;
                                                       return reply;
                                                   }),
                                              onError);
}

bool GlimmetsGuildServer::ChangeLeader(int guildId, int newLeaderId, Finished<int> onFinished, Failed onError)
{
    return Queue<ChangeGuildLeaderTransaction>(server, GuildMembershipManagementRequest{guildId, newLeaderId},
                                               Then(onFinished,
                                                    [this](int leaderId) {
                                                        // Works with the leader id from the reply, and runs
                                                        // first so that onFinished sees the new ranks.
                                                        ExchangeLeader(leaderId);
                                                        return leaderId;
                                                    }),
                                               onError);
}

bool GlimmetsGuildServer::GetAllRankPermissions(int guildId, Finished<std::vector<GuildRankPermissions>> onFinished,
                                                Failed onError)
{
    return Queue<GetRankPermissionsTransaction>(
        server, guildId, Then(onFinished, &GetRankPermissionsRessponse::rankPermissions), onError);
}

bool GlimmetsGuildServer::ChangeRankPermissions(int guildId, int rank, int newPermissions, Finished<int> onFinished,
                                                Failed onError)
{
    return Queue<ChangeRankPermissionsTransaction>(server, ChangeRankPermissionsRequest{guildId, rank, newPermissions},
                                                   onFinished, onError);
}

// Searches the list from the front by player id. Null stands both for a list that is not loaded
// and for an unknown player, so callers need only one test.
GuildMember GlimmetsGuildServer::FindMember(int playerId) const
{
    if (!MyGuildMemberDetails)
        return nullptr;
    const auto found = std::ranges::find(*MyGuildMemberDetails, playerId, &GlimmetsMemberDetails::playerId);
    return found == MyGuildMemberDetails->end() ? nullptr : *found;
}

// Erasing an id that is not in the map has no effect, so a repeated reply does no harm.
void GlimmetsGuildServer::ForgetInvitation(int guildId)
{
    if (MyPendingInvitations)
        MyPendingInvitations->erase(guildId);
}

void GlimmetsGuildServer::ExchangeLeader(int newLeaderId)
{
    if (!MyGuildDetails)
        return;
    // The old leader is demoted before the new one is promoted. If both are the same player, say
    // id 7, the rank goes to Officer and then back to Leader; the other order would leave a guild
    // led by an Officer.
    if (const GuildMember oldLeader = FindMember(MyGuildDetails->leaderId))
        oldLeader->rank = GuildRank::Officer;
    if (const GuildMember newLeader = FindMember(newLeaderId))
    {
        newLeader->rank = GuildRank::Leader;
        MyGuildDetails->leaderId = newLeaderId;
        MyGuildDetails->leaderDisplayName = newLeader->displayName;
    }
}

// Common end of leaving and disbanding. The cache is cleared last, so the report is put together
// while the old details and members are still held; ClearCachedData then sets the id to NoGuild.
void GlimmetsGuildServer::OnGuildGone(const char* analyticsEvent)
{
    // The reply has taken the player out of the guild: the event shows the guild it was about with the id 0.
    MyGuildId = 0;
    Reporting::Report(analyticsEvent, {Reporting::PlayerStatsZRVObject(), Reporting::GuildZRVObject()});
    ClearCachedData();
}

} // namespace glimmets
