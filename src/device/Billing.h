// A store in which nothing costs real money. It behaves as a real one does: the player confirms each purchase, gets a
// signed receipt, and the purchase stays on disk, to be delivered again, until the game says that it has finished it.
#pragma once

#include "engine/core/Type.h"

namespace device
{

class Billing
{
public:
    struct Product
    {
        std::string_view id;
        int cents;
        std::string_view titleKey;

        std::string PriceText() const;
    };

    // Must match the server's ServerOptions::receiptKey.
    static inline std::string receiptKey = "glimmets-sandbox-receipts";

    static Billing& Instance();
    static const Product* FindProduct(std::string_view productId);

    Billing();

    // The text of {productId, priceMicros, price}; empty for an unknown product.
    std::string ProductInformation(const std::string& productId) const;

    bool CanStartPurchase(const std::string& productId) const;
    // Asks the game whether to go on. It answers with CompletePurchase, which asks the player.
    bool BeginPurchase(const std::string& productId);
    void CompletePurchase(const std::string& productId);
    // The product that the player is being asked about on the BillingSheet, if any.
    const Product* Pending() const { return pending; }
    void Confirm();
    void Cancel();

    // Delivers the product's receipt again if its purchase is unfinished. Answers whether it was.
    bool Restore(const std::string& productId);
    // Consumes nothing that is unfinished: the game asks right after restoring, before the server has granted it.
    void Consume(const std::string& productId);
    void Finish(const std::string& productId);

private:
    struct Purchase
    {
        static void Describe(engine::Type<Purchase>& type);

        std::string orderId;
        std::int64_t time = 0;
        std::string token;
    };

    void Deliver(const std::string& productId) const;
    void Store(std::map<std::string, Purchase> purchases);

    std::map<std::string, Purchase> unfinished;
    const Product* pending = nullptr;
};

} // namespace device
