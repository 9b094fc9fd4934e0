#pragma once

#include "game/Prelude.h"

namespace glimmets
{

/// A billing service's proof of payment, in the form that the backend checks.
struct StoreReceipt
{
    /// From the text of a purchase notification.
    static StoreReceipt Parse(const std::string& notification);

    std::string productId;
    /// The text that the signature covers, so the order of its members matters.
    std::string purchaseData;
    std::string signature;
};

} // namespace glimmets
