/*
 * Loads the evolution materials from XML, looks up the price of a fusion in the backend's table,
 * and sends a fusion to the server. A request goes from EvoMaterialsManager to EvoMaterialService,
 * which wraps it in a transaction together with the caller's delegate. The fusion code takes
 * nothing from the player itself; the changed items come in the server's reply.
 */
#include "game/items/materials/EvoMaterials.h"

#include "game/data/Database.h"
#include "game/net/NetworkManager.h"
#include "game/net/transactions/VirtualItemChangeResponse.h"

#include <ranges>

namespace glimmets
{

namespace
{
// Names the material and the reason but no price or count, so the cost that a screen shows is not
// part of what is sent.
struct EvoMaterialFusionRequest
{
    static void Describe(Type<EvoMaterialFusionRequest>& type)
    {
        type.Field("reason", &EvoMaterialFusionRequest::reason);
        type.Field("evoMaterialID", &EvoMaterialFusionRequest::evoMaterialID);
    }

    std::string reason;
    std::string evoMaterialID;
};

/// The one reply that calls its changed items "Items".
struct FusionResponse : VirtualItemAndGameDataChangeResponse
{
    static void Describe(Type<FusionResponse>& type) { type.Field("Items", &FusionResponse::modifiedItems); }
};

class EvoMaterialFusionTransaction
    : public PlayerChangeTransactionBase<EvoMaterialFusionRequest, FusionResponse, BasicResponsePayload>
{
    using PlayerChangeTransactionBase::PlayerChangeTransactionBase;
    std::string RequestEndpoint() const override { return "evomaterial/evoMaterialFusion"; }
    // The caller's delegate gets a plain success; the changed items stay behind in the
    // FusionResponse.
    BasicResponsePayload AdaptResponse(const FusionResponse&) override { return {true, ""}; }
};
} // namespace

REGISTER_DATABASE_ITEM(EvoMaterialDatabaseItem, "Data/Database/XML/EvoMaterials.xml");
// Has no file, unlike the materials: its table is found by ConfigName.
REGISTER_DATABASE_ITEM(EvoFusionsTableDatabaseItem);

void EvoMaterialDatabaseItem::LoadFromXML(const XmlNode& node)
{
    // Starts afresh, so a second load keeps nothing from the first.
    entries = {};
    for (const XmlNode& element : node.Elements())
        entries.Add(element.RequireAttribute("id"),
                    Data{element.Attribute("icon").value_or(""), element.Attribute("element").value_or("")});
}

std::vector<std::string> EvoMaterialDatabaseItem::GetAllMaterials() const
{
    const auto ids = std::views::keys(entries);
    return {ids.begin(), ids.end()};
}

std::vector<std::string> EvoMaterialDatabaseItem::GetAllMaterialsFromSameGroup(const std::string& materialTag) const
{
    // Cuts off the last character, which is the grade: "fire_2" gives "fire_", and that keeps
    // "fire_1" and "fire_3" but not "ice_1".
    const std::string stem = materialTag.substr(0, materialTag.size() - 1);
    std::vector<std::string> group = GetAllMaterials();
    std::erase_if(group, [&](const std::string& id) { return !id.starts_with(stem); });
    // The order is by character, so a grade must stay one character long: "fire_10" would come
    // before "fire_2".
    std::ranges::sort(group);
    return group;
}

void EvoFusionsConfigData::Cost::Describe(Type<Cost>& type)
{
    type.Field("FromGrade", &Cost::FromGrade);
    type.Field("Materials", &Cost::Materials);
    type.Field("Currencies", &Cost::Currencies);
}

void EvoFusionsConfigData::Describe(Type<EvoFusionsConfigData>& type)
{
    type.Field("EvoFusions", &EvoFusionsConfigData::EvoFusions);
}

std::optional<EvoFusionsConfigData::Cost> EvoFusionsTableDatabaseItem::GetCost(int fromGrade) const
{
    // Without the backend's table no grade can be fused, and the finder shows only where to win it.
    if (!HasRecord())
        return std::nullopt;
    // Searches by FromGrade and not by position, so the table may list its grades in any order or
    // leave some out.
    for (const EvoFusionsConfigData::Cost& cost : ParsedData().EvoFusions)
        if (cost.FromGrade == fromGrade)
            return cost;
    return std::nullopt;
}

void EvoMaterialService::DoEvoMaterialFusion(FinishedDelegate onFinished, const std::string& reason,
                                             const std::string& evoMaterialID)
{
    const EvoMaterialFusionRequest request{reason, evoMaterialID};
    NetworkManager::SaveThenAddTransaction(
        std::make_shared<EvoMaterialFusionTransaction>(glimmetServer, request, std::move(onFinished)),
        {.triggersUI = true, .canCancelOnFail = true});
}

void EvoMaterialsManager::RequestEvoMaterialFusion(const std::string& reason, const std::string& evoMaterialID,
                                                   EvoMaterialService::FinishedDelegate onComplete)
{
    NetworkManager::evoMaterialService()->DoEvoMaterialFusion(std::move(onComplete), reason, evoMaterialID);
}

} // namespace glimmets
