/*
 * Offers the Android side of billing on the same native class as tarnwickPurchase, with control
 * over the service's life cycle, consumable products and restoring. Simple requests are forwarded
 * directly, while product data and the inventory arrive as JSON text and are parsed into ordered
 * text maps before they are returned. The two converters at the top do that work, one for a flat
 * object and one for an object of objects.
 */
#include "game/publisher/sdk/tarnwickPurchaseAndroid.h"

#include "engine/core/Json.h"
#include "game/publisher/sdk/Bridge.h"

namespace glimmets
{
namespace
{

const engine::NativeClass billing("Billing");

// Flattens one JSON object to texts. From {"price": "1.99", "count": 3} come price = 1.99 and
// count = 3, both as text; a nested object or array is kept as its JSON text.
TextMap ToTextMap(const engine::Json& object)
{
    TextMap map;
    // Strings are taken by AsString because dumping them as JSON would wrap them in quotation
    // marks.
    for (const auto& [name, value] : object.AsObject())
        map[name] = value.IsString() ? value.AsString() : value.Dump();
    return map;
}

// Handles one level more: {"sku1": {"price": "1.99"}} gives maps["sku1"]["price"] = 1.99. Each
// value must itself be an object, since ToTextMap reads it as one.
engine::OrderedMap<std::string, TextMap> ToTextMaps(const engine::Json& object)
{
    engine::OrderedMap<std::string, TextMap> maps;
    for (const auto& [name, value] : object.AsObject())
        maps[name] = ToTextMap(value);
    return maps;
}

} // namespace

void tarnwickPurchaseAndroid::setupService()
{
    billing.Call("setupService");
}

bool tarnwickPurchaseAndroid::startUsingService()
{
    return billing.Call<bool>("startUsingService");
}

void tarnwickPurchaseAndroid::resumeUsingService()
{
    billing.Call("resumeUsingService");
}

void tarnwickPurchaseAndroid::stopUsingService()
{
    billing.Call("stopUsingService");
}

void tarnwickPurchaseAndroid::cleanupService()
{
    billing.Call("cleanupService");
}

std::string tarnwickPurchaseAndroid::getAppstoreName()
{
    return billing.Call<std::string>("getAppstoreName");
}

std::string tarnwickPurchaseAndroid::getCurrentUser()
{
    return billing.Call<std::string>("getCurrentUser");
}

void tarnwickPurchaseAndroid::setCurrentUser(const std::string& userId)
{
    billing.Call("setCurrentUser", userId);
}

void tarnwickPurchaseAndroid::defineConsumableSKUs(const TarnwickUtilities::OptionalList& skus)
{
    billing.Call("defineConsumableSKUs", TarnwickUtilities::ConvertArrayOfStringsToJsonString(skus).value_or("[]"));
}

// Reads the same native data as tarnwickPurchase::productInformation, but parses it, so the native
// text has to be a JSON object.
TextMap tarnwickPurchaseAndroid::productInformation()
{
    return ToTextMap(engine::Json::Parse(billing.Call<std::string>("productInformation")));
}

TextMap tarnwickPurchaseAndroid::productInformation(const std::string& productid)
{
    return ToTextMap(engine::Json::Parse(billing.Call<std::string>("productInformation", productid)));
}

bool tarnwickPurchaseAndroid::beginPurchase()
{
    return billing.Call<bool>("beginPurchase");
}

bool tarnwickPurchaseAndroid::beginPurchase(const std::string& productid)
{
    return billing.Call<bool>("beginPurchase", productid);
}

void tarnwickPurchaseAndroid::completePurchase(const std::string& productid)
{
    billing.Call("completePurchase", productid);
}

// Unlike the overload without a payload, this one reports the native answer.
bool tarnwickPurchaseAndroid::completePurchase(const std::string& productid, const std::string& additionalPayload)
{
    return billing.Call<bool>("completePurchase", productid, additionalPayload);
}

void tarnwickPurchaseAndroid::consumePurchase(const std::string& productid)
{
    billing.Call("consumePurchase", productid);
}

void tarnwickPurchaseAndroid::finishPurchase(const std::string& sku)
{
    billing.Call("finishPurchase", sku);
}

void tarnwickPurchaseAndroid::reportPurchaseCompletedSuccessfully(const std::string& receipt)
{
    billing.Call("reportPurchaseCompletedSuccessfully", receipt);
}

void tarnwickPurchaseAndroid::restorePurchase()
{
    billing.Call("restorePurchase");
}

void tarnwickPurchaseAndroid::restorePurchase(const std::string& productid)
{
    billing.Call("restorePurchase", productid);
}

// Makes one native request per id, in list order; duplicates are sent again and an empty list
// sends nothing. If a call throws, the ids before it have already been requested and the rest are
// not.
void tarnwickPurchaseAndroid::restorePurchase(const std::vector<std::string>& productids)
{
    for (const std::string& productid : productids)
        restorePurchase(productid);
}

bool tarnwickPurchaseAndroid::postCurrentInventory()
{
    return billing.Call<bool>("postCurrentInventory");
}

// Returns nullopt when the native side has no inventory to give, which differs from an inventory
// whose two maps are empty.
std::optional<VolatileInventory> tarnwickPurchaseAndroid::getVolatileInventory()
{
    const auto text = billing.Call<OptionalText>("getVolatileInventory");
    // Must precede the parsing, because reading an empty optional is undefined behaviour.
    if (!text)
        return std::nullopt;

    const engine::Json json = engine::Json::Parse(*text);
    VolatileInventory inventory;
    // The JSON field names belong to the native side, while the result is keyed by the shared
    // constants, so callers should look entries up by those constants.
    inventory[kPurchaseMapName] = ToTextMaps(json.At("mPurchaseMap"));
    inventory[kSkuMapName] = ToTextMaps(json.At("mSkuMap"));
    return inventory;
}

} // namespace glimmets
