#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace server
{

/// Thrown by a handler to refuse a request. Everything the request changed is undone, and the client receives
/// the code and message.
class Refusal : public std::runtime_error
{
public:
    static constexpr int BadRequest = 400;
    static constexpr int Unauthorized = 401;
    static constexpr int Forbidden = 403;
    static constexpr int NotFound = 404;
    static constexpr int TooLarge = 413;
    static constexpr int TooManyRequests = 429;
    static constexpr int Internal = 500;
    /// The server holds too much for the connection already.
    static constexpr int Busy = 503;
    /// The store had no room on the disk for what the request changed.
    static constexpr int InsufficientStorage = 507;

    Refusal(std::string code, const std::string& message, int status = BadRequest)
        : std::runtime_error(message), code(std::move(code)), status(status)
    {
    }

    /// The same refusal, made by the bound of that setting, to that account where it is known, as the log says.
    Refusal By(std::string setting, std::optional<int64_t> of = {}) const
    {
        Refusal made = *this;
        made.bound = std::move(setting);
        made.account = of;
        return made;
    }

    /// What to tell the client of the exception being handled. A value of the wrong shape is the client's
    /// mistake; a full disk is said as such ("DiskFull"), so that nobody looks for a fault in the network; anything
    /// else is ours, so it is logged and not shown.
    static Refusal FromCurrentException(std::string_view where);

    std::string code;
    /// The HTTP status, or for a backend call its error code.
    int status;
    std::map<std::string, std::string> details;
    /// The setting of the bound that refused, when a bound did.
    std::string bound;
    std::optional<int64_t> account;
};

} // namespace server
