// The products sold through billing, from server/products/: {"<sku>": {"productId": ..., "add": {"<item>": amount}}}.

#include "engine/io/Digest.h"
#include "server/backend/ActionSet.h"

namespace server
{
namespace
{

// Answers two backend calls: one lists the products that content defines, the other checks a
// signed receipt and adds what its product grants to the account. Both build their action set from
// the same product entry, so the listing and the grant agree. The orders table is shared by all
// accounts, so an order id counts once across the whole server.
constexpr int ReceiptAlreadyRedeemed = 4353;
constexpr Timestamp ProductValidity = 365 * Day;

// An order stays redeemed whatever becomes of the account.
const Schema schema{"CREATE TABLE IF NOT EXISTS orders (order_id TEXT PRIMARY KEY, redeemed_at INTEGER NOT NULL)"};

Json ProductDocument(Context& context, const std::string& sku, const Json& product)
{
    const Json action = Json::Object{{"googleProductId", product.At("productId")},
                                     {"actionSet", ActionSet::Read(sku, product).Document()}};
    // The validity is counted from the moment of the request, so each listing moves it forward.
    return Json::Object{
        {"tksku", sku}, {"validUntil", Json::Date{context.Now() + ProductValidity}}, {"defaultAction", action}};
}

/// The names asked for are looked up once each, rather than each product being looked for through all of them.
Json GetProducts(BackendCall& call)
{
    const Json* skus = call.request.Find("tkskus");
    std::set<std::string> wanted;
    // Without the member every product is listed, while an empty list gives none. Entries that are
    // not strings are passed over.
    if (skus)
        for (const Json& sku : skus->AsArray())
            if (sku.IsString())
                wanted.insert(sku.AsString());
    Json list = Json::Array();
    for (const auto& [sku, product] : call.context.content.Merged("products").AsObject())
    {
        if (!skus || wanted.contains(sku))
            list.Append(ProductDocument(call.context, sku, product));
    }
    return Json::Object{{"products", std::move(list)}};
}

ActionSet GrantOf(Context& context, const std::string& productId)
{
    // The receipt names a productId, whereas products are keyed by sku, hence the scan; the first
    // match wins.
    for (const auto& [sku, product] : context.content.Merged("products").AsObject())
    {
        if (product.At("productId").AsString() == productId)
            return ActionSet::Read(sku, product);
    }
    throw Refusal("NotFound", "No such product", Refusal::NotFound);
}

Json ApplyPurchase(BackendCall& call)
{
    if (call.request.At("market").AsString() != "google")
        throw Refusal("BadRequest", "No such market");
    const Json& data = call.request.At("data");
    // The signature covers this exact text, so it is checked before anything is parsed from it.
    const std::string receiptText = data.At("purchaseData").AsString();
    if (!engine::Digest::SecretsEqual(engine::Digest::HmacSha256(call.context.options.receiptKey, receiptText),
                                      data.At("signature").AsString()))
        throw Refusal("Forbidden", "The receipt's signature is wrong", Refusal::Forbidden);

    const Json receipt = Json::Parse(receiptText);
    const ActionSet grant = GrantOf(call.context, receipt.At("productId").AsString());
    // The primary key makes the insert both check and record: a known order id changes 0 rows. A
    // repeat under the same reqID gets its kept reply in CallInSession, so this catches a receipt
    // sent under a new one or by another account.
    if (call.context.db.Execute("INSERT OR IGNORE INTO orders VALUES (?, ?)", receipt.At("orderId").AsString(),
                                call.context.Now()) == 0)
        throw Refusal("AlreadyRedeemed", "The receipt was already redeemed", ReceiptAlreadyRedeemed);
    grant.Apply(call.account);
    return grant.Result(call.context, call.account);
}

const BackendEndpoint getProducts{"getProducts", GetProducts};
const BackendEndpoint applyPurchase{"applyPurchase", ApplyPurchase};

} // namespace
} // namespace server
