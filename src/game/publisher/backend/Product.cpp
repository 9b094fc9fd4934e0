/*
 * Reads products, their actions and their prices in items from backend documents. Each
 * FromBSONResponse wraps its document in a BsonReader and hands nested documents to the nested
 * record's own reader, so a product pulls in its actions, and an action its price and action set.
 * An exception at any depth abandons the whole product.
 */
#include "game/publisher/backend/Product.h"

namespace glimmets
{
namespace
{

// Absence gives nullopt, but a field that is present as null still reaches the record's reader,
// where BsonReader throws because null is not a document.
template <class Record>
std::optional<Record> ReadIfPresent(const BsonReader& in, const char* key)
{
    return in.Has(key) ? std::optional(Record::FromBSONResponse(in.Value(key))) : std::nullopt;
}

} // namespace

const MarketplaceType MarketplaceType::iTunes{"iTunes", "itunes"};
const MarketplaceType MarketplaceType::Google{"Google", "google"};
const MarketplaceType MarketplaceType::Amazon{"Amazon", "amazon"};
const MarketplaceType MarketplaceType::Facebook{"Facebook", "facebook"};
const MarketplaceType MarketplaceType::Ambervault{"Ambervault", "ambervault"};

ProductPurchaseCostVirtualItem ProductPurchaseCostVirtualItem::FromBSONResponse(const Json& document)
{
    const BsonReader in(document);
    return {.itemName = in.Text("itemName"), .amount = in.Int("amount")};
}

ProductSoftPurchase ProductSoftPurchase::FromBSONResponse(const Json& document)
{
    const BsonReader in(document);
    return {in.Text("sku"), ProductPurchaseCostVirtualItem::FromBSONArrayResponse(in.Value("virtualItemCosts"))};
}

ProductAction ProductAction::FromBSONResponse(const Json& document)
{
    const BsonReader in(document);
    // A market without an id gets an empty text, while a missing action set throws.
    return {.iTunesProductId = in.Text("iTunesProductId"),
            .googleProductId = in.Text("googleProductId"),
            .amazonProductId = in.Text("amazonProductId"),
            .facebookProductId = in.Text("facebookProductId"),
            .softPurchase = ReadIfPresent<ProductSoftPurchase>(in, "purchase"),
            .actionSet = ActionSet::FromBSONResponse(in.Value("actionSet"))};
}

Product Product::FromBSONResponse(const Json& document)
{
    const BsonReader in(document);
    return {.tksku = in.Text("tksku"),
            .validUntil = in.Date("validUntil"),
            .defaultAction = ReadIfPresent<ProductAction>(in, "defaultAction"),
            .saleAction = ReadIfPresent<ProductAction>(in, "saleAction")};
}

} // namespace glimmets
