// The protocol of guilds: each endpoint's path, request and reply. `GlimmetsGuildServer` sends them.
#pragma once

#include "game/net/transactions/EndpointTransaction.h"
#include "game/net/transactions/VirtualItemChangeResponse.h"
#include "game/social/guilds/GuildMessages.h"

namespace glimmets
{

// A read that needs no parameters, so there is no request type to name. `Reply` fills both
// parameters of the base, which means the type named at the endpoint is also the one handed on:
// `GetMyGuildMembersTransaction` yields the whole `GetAllMyGuildMembersResponse`, and its user
// still has to take `members` out of it.
template <EndpointPath Path, class Reply>
using GuildGet = At<Path, GameServerGetTransactionBase<Reply, Reply>>;
// A read that has to say what it wants, and therefore posts a `Request`. It is built on the plain
// post base, not the numbered one beneath `GuildChange`, so an endpoint that alters anything
// belongs there and not here. `Reply` has no default: each query names its own, as
// `GetGuildDetailsTransaction` sends an `int` and gets `GlimmetsGuildDetails`.
template <EndpointPath Path, class Request, class Reply>
using GuildQuery = At<Path, GameServerPostTransactionBase<Request, Reply, Reply>>;
/// Takes effect once, however often it has to be sent.
template <EndpointPath Path, class Request, class Reply = int>
using GuildChange = At<Path, NumberedPostTransactionBase<Request, Reply, Reply>>;
// A change that concerns one player in one guild. It fixes the request and inherits the single
// effect of `GuildChange`, so `GuildMemberChange<"/guilds/kick">` is a numbered post of
// `GuildMembershipManagementRequest` answered by an `int`. Only the reply can be varied, as the
// invitation does with `std::string`. A change that carries more than the two ids needs
// `GuildChange` with its own request, as `ChangeMemberRankTransaction` has for the new rank.
template <EndpointPath Path, class Reply = int>
using GuildMemberChange = GuildChange<Path, GuildMembershipManagementRequest, Reply>;

using GetMyGuildIdTransaction = GuildGet<"/guilds/getGuildIdForPlayer", int>;
using GetMyPendingGuildsTransaction = GuildGet<"/guilds/getMyPendingGuilds", GetMyPendingGuildsResponse>;
using GetMyGuildMembersTransaction = GuildGet<"/guilds/getMyMembers", GetAllMyGuildMembersResponse>;

// Where the request is an integer, it is the guild's id.
using GetGuildDetailsTransaction = GuildQuery<"/guilds/getDetails", int, GlimmetsGuildDetails>;
using GetMemberDetailsTransaction =
    GuildQuery<"/guilds/getMemberDetails", GetMemberDetailsRequest, GlimmetsMemberDetails>;
using GetJoinableGuildsTransaction =
    GuildQuery<"/guilds/getJoinable", GetJoinableGuildsRequest, GetJoinableGuildsResponse>;
using GetApplicationsToMyGuildTransaction =
    GuildQuery<"/guilds/getApplicationsToMyGuild", int, GetGuildPendingsResponse>;
using GetInvitationsToMyGuildTransaction = GuildQuery<"/guilds/getInvitationsToMyGuild", int, GetGuildPendingsResponse>;
using GetRankPermissionsTransaction = GuildQuery<"/guilds/getRankPermissions", int, GetRankPermissionsRessponse>;

using CreateGuildTransaction = GuildChange<"/guilds/create", CreateGuildRequest>;
using DisbandMyGuildTransaction = GuildChange<"/guilds/destroy", int>;
using ChangeMyGuildNameTransaction = GuildChange<"/guilds/changeName", ChangeGuildNameRequest, std::string>;
using ChangeMyGuildDescriptionTransaction =
    GuildChange<"/guilds/changeDescription", ChangeGuildDescriptionRequest, std::string>;
using ChangeMyGuildLanguageTransaction = GuildChange<"/guilds/changeLanguage", ChangeGuildLanguageRequest, std::string>;
using ChangeMyGuildNationTransaction = GuildChange<"/guilds/changeNation", ChangeGuildNationRequest, std::string>;
/// Answers the policy's one-letter code.
using ChangeMyGuildJoinPolicyTransaction =
    GuildChange<"/guilds/changeJoinPolicy", ChangeGuildJoinPolicyRequest, std::string>;
using ChangeRankPermissionsTransaction = GuildChange<"/guilds/changeRankPermissions", ChangeRankPermissionsRequest>;

using JoinGuildTransaction = GuildChange<"/guilds/join", GuildMembershipRequest>;
using ApplyToGuildTransaction = GuildChange<"/guilds/apply", int>;
using CancelApplicationTransaction = GuildChange<"/guilds/cancelApplication", int>;
using AcceptInvitationTransaction = GuildChange<"/guilds/acceptInvitation", int>;
using DeclineInvitationTransaction = GuildChange<"/guilds/declineInvitation", int>;
using LeaveGuildTransaction = GuildChange<"/guilds/leave", int>;

using AcceptApplicantTransaction = GuildMemberChange<"/guilds/acceptApplicant">;
using RejectApplicationTransaction = GuildMemberChange<"/guilds/rejectApplicant">;
using DeclineApplicationTransaction = GuildMemberChange<"/guilds/declineApplication">;
/// Answers the invited player's name.
using InviteToGuildTransaction = GuildMemberChange<"/guilds/invite", std::string>;
using RevokeInvitationTransaction = GuildMemberChange<"/guilds/revokeInvitation">;
using KickMemberTransaction = GuildMemberChange<"/guilds/kick">;
using ChangeGuildLeaderTransaction = GuildMemberChange<"/guilds/changeLeader">;
using ChangeMemberRankTransaction = GuildChange<"/guilds/changeMemberRank", ChangeMemberRankRequest>;

} // namespace glimmets
