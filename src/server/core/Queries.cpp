#include "server/core/Queries.h"

#include "server/core/Throttle.h"

namespace server
{
namespace
{

struct QueryThrottles
{
    explicit QueryThrottles(Context& context)
        : perAccount(context.options.queriesPerAccount),
          perAddress(context.options.queriesPerAddress, context.options.listen.networks)
    {
    }

    Throttle perAccount;
    Throttle perAddress;
};

} // namespace

bool TakeQuery(Call& call)
{
    QueryThrottles& throttles = call.context.State<QueryThrottles>();
    const Timestamp now = call.context.Now();
    const std::string account = std::to_string(call.account.Id());
    const AddressKey& address = call.request.address;
    const bool isAccountsTurn = throttles.perAccount.Allows(account, now);
    if (!isAccountsTurn || (address.IsKnown() && !throttles.perAddress.Allows(address, now)))
    {
        call.context.bounds.Note({.bound = isAccountsTurn ? "queriesPerAddress" : "queriesPerAccount",
                                  .address = address,
                                  .account = call.account.Id()});
        return false;
    }
    throttles.perAccount.Take(account, now);
    if (address.IsKnown())
        throttles.perAddress.Take(address, now);
    return true;
}

} // namespace server
