// The adverts of server/adverts/, {"<location>": {assetID, virtualItemID, requires}}, and the copying of
// demo accounts.

#include "server/core/Refusal.h"
#include "server/core/Routes.h"

namespace server
{

namespace
{

// A row's mere presence means that the account sees no adverts. It goes when the account is
// deleted.
const Schema schema{"CREATE TABLE IF NOT EXISTS advert_free (account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON "
                    "DELETE CASCADE)"};

const Json& Adverts(Call& call)
{
    return call.context.content.Merged("adverts");
}

/// Nothing is advertised to a player who cannot take part yet.
bool IsMeantFor(Call& call, const Json& advert)
{
    // An advert without "requires" is open to everyone. Otherwise the player must own more than
    // zero of that item. A row in advert_free rules out every advert, whatever the player owns.
    const Json* requiredItem = advert.Find("requires");
    return (!requiredItem || call.account.Amount(requiredItem->AsString()) > 0) &&
           !call.db.First("SELECT 1 FROM advert_free WHERE account_id = ?", call.account.Id());
}

Json RetrieveEventIds(Call& call)
{
    Json locations = Json::Array();
    for (const auto& [location, advert] : Adverts(call).AsObject())
        if (IsMeantFor(call, advert))
            locations.Append(location);
    return Json::Object{{"eventIds", std::move(locations)}};
}

Json RequestNewAdvertisement(Call& call)
{
    // The body's virtualItemPrefix is used as the location's name. An unknown location gives an
    // empty object, and so a reply with two empty texts instead of a refusal.
    const Json advert = Adverts(call).ValueOr(call.Body().At("virtualItemPrefix").AsString(), Json::Object());
    return Json::Object{{"assetID", advert.ValueOr("assetID", "")},
                        {"virtualItemID", advert.ValueOr("virtualItemID", "")}};
}

Json CopyAccountToPlayer(Call& call)
{
    const AccountId source = call.Body().At("sourceAccountID").AsInt();
    // The id must be both listed in the options and present in the store, since the list may name
    // an account that does not exist.
    if (std::ranges::count(call.context.options.demoAccounts, source) == 0 ||
        !call.db.First("SELECT 1 FROM accounts WHERE id = ?", source))
        throw Refusal("Forbidden", "That is no demo account", Refusal::Forbidden);
    // A demo account that names itself has nothing to copy, yet is told of success.
    if (source != call.account.Id())
        call.account.CopyProgressFrom(source);
    return Json::Object{{"success", true}, {"message", "Success."}};
}

void ApplyAdvertChoice(Context& context, Account& account, const Json& showsAdverts)
{
    // Only false writes anything, and applying it twice leaves a single row.
    if (!showsAdverts.AsBool())
        context.db.Execute("INSERT OR IGNORE INTO advert_free VALUES (?)", account.Id());
}

const Endpoint retrieveEventIds{"advertisement/retrieveAdvertisementEventIds", RetrieveEventIds};
const Endpoint requestNewAdvertisement{"advertisement/requestNewAdvertisement", RequestNewAdvertisement};
const Endpoint copyAccountToPlayer{"advertisement/copyAccountToPlayer", CopyAccountToPlayer};
const ProfileSection advertChoice{"adverts", ApplyAdvertChoice};

} // namespace

} // namespace server
