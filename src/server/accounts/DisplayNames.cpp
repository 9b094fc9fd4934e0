// The names under which players see each other. Requests and replies are plain text.
#include "engine/core/Strings.h"
#include "server/accounts/Accounts.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"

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

Json SetMyDisplayName(Call& call)
{
    const std::string name = Strings::Trim(call.request.body);
    if (name.empty() || Strings::Utf16Length(name) > MaxNameLength ||
        !std::ranges::all_of(Strings::ToUtf32(name), IsAllowedInName))
        throw Refusal("BadName", fmt::format("A name has 1 to {} characters, and no brackets", MaxNameLength));
    call.account.SetDisplayName(name);
    return name;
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
