// What the backend sells, and the markets it sells in.
#pragma once

#include "game/publisher/backend/ActionSet.h"

namespace glimmets
{

struct MarketplaceType
{
    const char* name;
    /// What is sent as "market".
    const char* value;

    static const MarketplaceType iTunes, Google, Amazon, Facebook, Ambervault;
};

struct ProductPurchaseCostVirtualItem : BsonListRecord<ProductPurchaseCostVirtualItem>
{
    static ProductPurchaseCostVirtualItem FromBSONResponse(const Json& document);

    std::string itemName;
    int amount = 0;
};

/// The price of a product in items.
struct ProductSoftPurchase
{
    static ProductSoftPurchase FromBSONResponse(const Json& document);

    std::string sku;
    std::vector<ProductPurchaseCostVirtualItem> itemCostList;
};

/// What buying a product does, and the product's id in each market.
struct ProductAction
{
    static ProductAction FromBSONResponse(const Json& document);

    std::string iTunesProductId;
    std::string googleProductId;
    std::string amazonProductId;
    std::string facebookProductId;
    std::optional<ProductSoftPurchase> softPurchase;
    ActionSet actionSet;
};

struct Product : BsonListRecord<Product>
{
    static Product FromBSONResponse(const Json& document);

    std::string tksku;
    DateTime validUntil;
    std::optional<ProductAction> defaultAction;
    std::optional<ProductAction> saleAction;
};

} // namespace glimmets
