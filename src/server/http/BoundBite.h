// What the server tells its operator when one of its bounds acts on someone: which bound, what it did, and to whom.
#pragma once

#include "server/http/AddressKey.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace server
{

struct BoundBite
{
    enum class Outcome
    {
        /// A request, message, line or connection was turned away.
        Refused,
        /// A connection was closed to make room for someone else's.
        GaveWay,
        /// A connection was ended for what it did itself: too slow, or too much left unread.
        Cut
    };

    /// The name of the bound's setting, as `ServerOptions` or `ListenOptions` has it.
    std::string_view bound;
    Outcome outcome = Outcome::Refused;
    /// Whose request or connection it was.
    const AddressKey& address;
    std::optional<int64_t> account;
};

} // namespace server
