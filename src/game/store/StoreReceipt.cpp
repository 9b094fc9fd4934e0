/*
 * Unpacks a purchase notification, in which the receipt is a JSON text inside another JSON object,
 * and rewrites it in the layout that goes to the backend.
 */
#include "game/store/StoreReceipt.h"

#include "engine/core/Json.h"

namespace glimmets
{

StoreReceipt StoreReceipt::Parse(const std::string& notification)
{
    const Json envelope = Json::Parse(notification);
    // A missing receipt is read as an empty object, which gives an empty product id and a
    // purchaseTime of 0.
    const Json receipt = Json::Parse(envelope.ValueOr("mReceipt", "{}").AsString());
    const Json time = receipt.ValueOr("purchaseTime", 0);
    const Json data = Json::Object{{"orderId", receipt.ValueOr("orderId", "")},
                                   {"purchaseTime", time.IsInteger() ? time : Json(0)},
                                   {"productId", receipt.ValueOr("productId", "")},
                                   {"packageName", receipt.ValueOr("mPackageName", "")},
                                   {"purchaseToken", receipt.ValueOr("mPurchaseToken", "")}};
    return {data.At("productId").AsString(), data.Dump(), envelope.ValueOr("mSignature", "").AsString()};
}

} // namespace glimmets
