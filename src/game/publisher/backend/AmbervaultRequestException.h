#pragma once

#include "game/Prelude.h"

namespace glimmets
{

/// The backend refused a request, or its reply made no sense (code 0).
class AmbervaultRequestException : public Error
{
public:
    static constexpr int ErrorCode_PurchaseReceiptAlreadyRedeemed = 4353;
    static constexpr int ErrorCode_RequestIDPending = 4601;
    static constexpr int ErrorCode_RequestIDComplete = 4602;
    /// The save holds too many changes, or would take the account past its room.
    static constexpr int ErrorCode_TooLarge = 413;
    /// The server's disk has no room left for the save; it stays as it was.
    static constexpr int ErrorCode_DiskFull = 507;

    AmbervaultRequestException(int code, const std::string& message, std::optional<std::string> details = {})
        : Error(message), code(code), detailsString(std::move(details))
    {
    }

    static AmbervaultRequestException FromBSONResponse(const Json& envelope);
    /// The code of an error that is one of these; absent for any other error and for none.
    static std::optional<int> CodeOf(std::exception_ptr error);
    std::string ToString() const;

    int code;
    std::optional<std::string> detailsString;
};

} // namespace glimmets
