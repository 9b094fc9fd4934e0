// The way in: the status check, the login that opens a session, and the hello that follows it.

#include "server/accounts/Accounts.h"
#include "server/accounts/Identities.h"
#include "server/accounts/StoreShares.h"
#include "server/core/GameApi.h"
#include "server/core/Throttle.h"
#include "server/session/Schedule.h"

namespace server
{
namespace
{

constexpr const char* GameName = "glimmet";
constexpr const char* ServerVersion = "1.0";
// Must match the path under which the room socket's route is registered, as clients get it from
// the login reply.
constexpr const char* RoomsPath = "/rooms";
constexpr int NoGuild = -1;

Json Status(Context& context, const HttpRequest&)
{
    // The version is left out when none is configured, not sent as an empty text.
    Json status = Json::Object{{"maintenanceMode", context.options.maintenanceMode}};
    if (!context.options.minimumVersion.empty())
        status["minimumVersion"] = context.options.minimumVersion;
    return status;
}

// Reports the outcome as a value in the reply, whereas Login and Hello call Require and go on only
// if it returns.
Json VerifyToken(Context& context, const HttpRequest& request)
{
    const Json body = Json::Parse(request.body);
    return Json::Object{
        {"valid", Identities::Verify(context, body.At("id").AsString(), body.At("token").AsString(), request.address)}};
}

// One login yields two pairs of id and key. This part carries the backend pair, and
// GameServicesPart the game pair.
Json BackendPart(const Account& account, const SessionKeys& keys)
{
    return Json::Object{{"accountID", account.Id()},  {"sessionID", keys.backendId}, {"sessionKey", keys.backendKey},
                        {"fbuid", nullptr},           {"gameCenterID", nullptr},     {"tkid", nullptr},
                        {"deviceAccountID", nullptr}, {"viveRU", account.SocialId()}};
}

Json GameServicesPart(const SessionKeys& keys)
{
    // The three services stay in the reply as objects with null members.
    const Json unusedService = Json::Object{{"url", nullptr}, {"authorization", nullptr}};
    return Json::Object{{"sessionID", keys.id},           {"sessionKey", keys.gameKey},
                        {"gameName", GameName},           {"serviceMessage", unusedService},
                        {"serviceGroups", unusedService}, {"serviceFriends", unusedService}};
}

/// How many accounts each address has made lately.
struct NewAccounts : Throttle
{
    explicit NewAccounts(Context& context)
        : Throttle(context.options.accountsPerAddress, context.options.listen.networks)
    {
    }
};

Account FindOrCreateAccount(Context& context, const std::string& socialId, const AddressKey& address)
{
    // A known player returns here, before the limits below, so a full store or a used-up allowance
    // does not keep them out.
    if (const std::optional<Account> known = Accounts::FindBySocialId(context, socialId))
        return *known;
    // Only a player who has room to save is let in.
    StoreShares::RequireRoomForNewAccount(context, address);
    NewAccounts& made = context.State<NewAccounts>();
    // Read once, so that a rollback gives back the same moment that Take recorded. The callback
    // copies it and the address, and is registered before the account is created, so that a
    // failure there is covered too. An address that is not known is neither counted nor given
    // back.
    const Timestamp now = context.Now();
    if (address.IsKnown() && !made.Take(address, now))
        throw Refusal("TooManyAccounts", "Too many new accounts from this address. Try again later.",
                      Refusal::TooManyRequests)
            .By("accountsPerAddress");
    // An account that is not made after all, as its store refuses it, is not counted.
    if (address.IsKnown())
        context.db.OnRollback([&made, address, now] { made.GiveBack(address, now); });
    // The configured profile is applied only here, at creation, so a later login does not apply it
    // again. The stored size is read after that, so that it includes what the profile added.
    Account account = Accounts::Create(context, socialId);
    if (!context.options.profile.empty())
        Accounts::ApplyProfile(context, account, context.options.profile);
    StoreShares::NoteHolding(context, account, account.StoredBytes(), address);
    return account;
}

Json Login(Context& context, const HttpRequest& request)
{
    const Json body = Json::Parse(request.body);
    const std::string socialId = body.At("raveUserID").AsString();
    const std::string token = body.At("raveAccessToken").AsString();
    // Has to come first: the steps after it may create an account and open a session for this id.
    Identities::Require(context, socialId, token, request.address);

    const Account account = FindOrCreateAccount(context, socialId, request.address);
    const SessionKeys keys = Sessions::Open(context, account.Id(), socialId, Identities::DeviceOf(token));
    // Only the leading "http" is replaced, so an "s" behind it survives: "http" becomes "ws" and
    // "https" becomes "wss". The origin therefore has to begin with "http".
    const std::string socketUrl = "ws" + request.origin.substr(std::strlen("http")) + RoomsPath;
    return Json::Object{{"ambervaultAccountInfo", BackendPart(account, keys)},
                        {"quarbAccountInfo", GameServicesPart(keys)},
                        {"ambervaultHostInfo", Json::Object{{"hostStr", request.origin}, {"gameName", GameName}}},
                        {"webSocketInfo", Json::Object{{"socketURL", socketUrl}}}};
}

Json Hello(Call& call)
{
    // The token is checked against the session's own social id, not one from the body, so a token
    // for another account does not fit.
    Identities::Require(call.context, call.session.socialId, call.Body().At("authToken").AsString(),
                        call.request.address);
    Json reply = Json::Object{{"serverVersion", ServerVersion},
                              {"isClientUpdateRequired", false},
                              {"displayName", call.account.DisplayName()},
                              {"chatAuthToken", ""},
                              {"chatRoomInstanceName", ""},
                              {"awardType", "None"},
                              {"serverTimeUtc", FormatUtc(call.context.Now())},
                              {"events", ScheduledEvents(call.context)},
                              {"guildID", NoGuild},
                              {"unreadMailCount", 0},
                              {"cdnRootUrl", fmt::format("{}/assets{}", call.request.origin, GameApi::BasePath)}};
    // Features add their own fields once the fixed ones are in place, so a new feature registers
    // with HelloFields and this function stays as it is.
    for (const auto& [feature, addFields] : HelloFields::All())
        addFields(call, reply);
    return reply;
}

// The first three run before there is a session, so they get only the context and the request.
// Hello gets a Call, which brings the session and the account.
const PublicEndpoint status{"server/status", Status};
const PublicEndpoint verifyToken{"social/verify", VerifyToken};
const PublicEndpoint login{"login/ambsession", Login};
const Endpoint hello{"hello/session", Hello};

} // namespace
} // namespace server
