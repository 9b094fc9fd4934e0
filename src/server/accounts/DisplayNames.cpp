// The names under which players see each other. Requests and replies are plain text.
#include "engine/core/Strings.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/ReservedNames.h"
#include "server/core/Routes.h"
#include "server/core/Throttle.h"

namespace server
{

namespace
{

namespace Strings = engine::Strings;

constexpr int MaxNameLength = 20;

/// Brackets would read as markup in the game's labels.
bool IsAllowedInName(char32_t character)
{
    return character >= U' ' && character != U'\x7F' && character != U'[' && character != U']' &&
           character != U'\uFFFD';
}

/// Nobody may pass for the chat's own voice, or for a player that the computer runs.
bool IsReserved(const std::string& name)
{
    return ReservedNames::IsInvisible(name) || ReservedNames::PassesForSystem(name) ||
           ReservedNames::PassesForComputer(name);
}

/// How often each account, each address and everyone have renamed themselves lately.
struct Renames : SharedThrottle
{
    explicit Renames(Context& context) : SharedThrottle(context.options.displayNames, context.options.listen.networks)
    {
    }
};

bool IsAllowed(const std::string& name)
{
    return !name.empty() && !IsReserved(name) && !ReservedNames::HasHiddenCharacters(name) &&
           !ReservedNames::PilesUpMarks(name) && Strings::Utf16Length(name) <= MaxNameLength &&
           std::ranges::all_of(Strings::ToUtf32(name), IsAllowedInName);
}

/// The game can answer a refusal only by sending the same name again, so one that is not allowed changes nothing, and
/// the reply is the name that still holds; so does a rename past the account's, its address's or everyone's share.
/// A no-break space is kept as a plain one.
Json SetMyDisplayName(Call& call)
{
    const std::string name = Strings::Trim(Strings::PlainSpaces(call.request.body));
    if (!IsAllowed(name) || name == call.account.DisplayName())
        return call.account.DisplayName();
    // A rename that the store refuses after all is not counted either.
    if (call.context.State<Renames>().TakeFor(call))
        call.account.SetDisplayName(name);
    else
        call.context.bounds.Note(
            {.bound = "displayNames", .address = call.request.address, .account = call.account.Id()});
    return call.account.DisplayName();
}

/// Empty for a player who does not exist.
Json GetDisplayName(Call& call)
{
    const std::optional<Account> player = Accounts::Find(call.context, call.Body().AsInt());
    return player ? player->DisplayName() : std::string();
}

const Endpoint setMyDisplayName{"playerprofile/setMyDisplayName", SetMyDisplayName};
const Endpoint getDisplayName{"playerprofile/getDisplayName", GetDisplayName};

} // namespace

} // namespace server
