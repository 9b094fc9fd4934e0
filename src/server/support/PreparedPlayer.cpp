// Lets a developer swap their progress for a prepared account's.
#include "server/accounts/Account.h"
#include "server/accounts/Accounts.h"
#include "server/core/Context.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"

namespace server
{

namespace
{
Json CopyToMe(Call& call)
{
    if (!call.context.options.developer)
        return Json::Object{{"success", false}, {"message", "This server is not for developers"}};
    Accounts::Wipe(call.context, call.account);
    Accounts::ApplyProfile(call.context, call.account, "veteran");
    return Json::Object{{"success", true}, {"message", "Copied"}};
}

const Endpoint copyToMe{"amb/copytome", CopyToMe};
} // namespace

} // namespace server
