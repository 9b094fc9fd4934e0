// What becomes of a player's progress when they sign in to another account, or start over.

#include "server/accounts/Accounts.h"
#include "server/accounts/Identities.h"
#include "server/core/Routes.h"
#include "server/core/Throttle.h"

namespace server
{
namespace
{

/// How often each account, each address and everyone have moved progress lately.
struct Moves : SharedThrottle
{
    explicit Moves(Context& context) : SharedThrottle(context.options.migrations, context.options.listen.networks) {}
};

/// A move that is refused, also by the store or a later step, binds nothing and so does not count.
void TakeMove(Call& call)
{
    call.context.State<Moves>().TakeFor(call, Refusal("TooManyMigrations",
                                                      "Progress has been moved too often lately. Try again later.",
                                                      Refusal::TooManyRequests)
                                                  .By("migrations"));
}

void RequireHeld(Call& call, const std::string& socialId)
{
    if (!Identities::WasHeldOn(call.context, socialId, call.session.device))
        throw Refusal("Forbidden", "That account has never been used on this device", Refusal::Forbidden);
}

/// The figures that the account chooser shows, for an account that the caller's device has signed in to.
Json GetProfileData(Call& call)
{
    const auto account = Accounts::FindBySocialId(call.context, call.Body().At("viveRU").AsString());
    if (!account || !account->HasProgress())
        return Json::Object();
    RequireHeld(call, account->SocialId());
    return Json::Object{{"profileSummary", Json::Object{{"xp", account->Amount("PLAYER.XP")},
                                                        {"hardCurrency", account->Amount("INVENTORY.HARD_CURRENCY")},
                                                        {"softCurrency", account->Amount("INVENTORY.CURRENCY")}}}};
}

Json MigrateAccount(Call& call)
{
    const Json body = call.Body();
    const std::string from = body.At("AnonymousViveRu").AsString();
    const std::string to = body.At("AuthenticatedViveRu").AsString();
    Identities::Require(call.context, to, body.At("AuthenticatedRaveToken").AsString(), call.request.address);
    RequireHeld(call, from);

    // A repeat finds the old id without an account.
    const std::optional<Account> source = Accounts::FindBySocialId(call.context, from);
    const bool isDone = !source || from == to;
    // Each move binds another id for good, so moving again and again would fill the store as new accounts would.
    if (!isDone)
    {
        TakeMove(call);
        Accounts::Rebind(call.context, *source, to);
    }

    const std::optional<Account> result = Accounts::FindBySocialId(call.context, to);
    if (!result)
        throw Refusal("NotFound", "There is no progress to migrate", Refusal::NotFound);
    return Json::Object{{"ResultingAccountID", std::to_string(result->Id())}, {"AccountWasAlreadyAssociated", isDone}};
}

Json DeleteProgress(Call& call)
{
    Accounts::Wipe(call.context, call.account);
    return Json::Object{{"success", true}, {"message", "Success."}};
}

const Endpoint getProfileData{"auth/getProfileData", GetProfileData};
const Endpoint migrateAccount{"auth/migrateAccount", MigrateAccount};
const Endpoint deleteProgress{"amb/delete", DeleteProgress};

} // namespace
} // namespace server
