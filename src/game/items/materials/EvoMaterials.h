// The materials that evolutions use up. The ids of a group differ in their last character and, sorted, are its grades;
// the server fuses several of one grade into one of the next.
#pragma once

#include "game/Prelude.h"
#include "game/data/JsonDatabaseItems.h"
#include "game/data/XmlDatabaseItems.h"
#include "game/items/ItemGroup.h"
#include "game/net/transactions/GameServerTransaction.h"

namespace glimmets
{

class EvoMaterialDatabaseItem : public FixedXmlDatabaseItem
{
public:
    bool IsMaterial(const std::string& materialID) const { return entries.contains(materialID); }
    const std::string& GetElement(const std::string& materialID) const { return entries.at(materialID).Element; }
    /// The template of its model.
    const std::string& GetIcon(const std::string& materialID) const { return entries.at(materialID).Icon; }
    std::vector<std::string> GetAllMaterials() const;
    /// From the lowest grade.
    std::vector<std::string> GetAllMaterialsFromSameGroup(const std::string& materialTag) const;

private:
    struct Data
    {
        std::string Icon;
        std::string Element;
    };

    void LoadFromXML(const XmlNode& node) override;

    OrderedMap<std::string, Data> entries;
};

struct EvoFusionsConfigData
{
    struct Cost
    {
        static void Describe(Type<Cost>& type);

        /// The grade that is made, counted from 0.
        int FromGrade = 0;
        /// Of the grade below.
        int Materials = 0;
        int Currencies = 0;
    };

    static void Describe(Type<EvoFusionsConfigData>& type);

    std::vector<Cost> EvoFusions;
};

class EvoFusionsTableDatabaseItem : public JsonAmbervaultConfigDatabaseItem<EvoFusionsConfigData>
{
public:
    static constexpr const char* ConfigName = "EvoFusions";

    EvoFusionsTableDatabaseItem() : JsonAmbervaultConfigDatabaseItem(ConfigName) {}

    /// The first entry for that grade; absent too when the backend has no table, or an unreadable one.
    std::optional<EvoFusionsConfigData::Cost> GetCost(int fromGrade) const;
};

class EvoMaterialService : public Tracked
{
public:
    using FinishedDelegate = Delegate<void(const BasicResponsePayload&)>;

    explicit EvoMaterialService(Handle<GlimmetServer> glimmetServer) : glimmetServer(std::move(glimmetServer)) {}

    /// `evoMaterialID` is the lower grade.
    void DoEvoMaterialFusion(FinishedDelegate onFinished, const std::string& reason, const std::string& evoMaterialID);

private:
    Handle<GlimmetServer> glimmetServer;
};

namespace EvoMaterialsManager
{
inline int GetEvoMaterialCount(const std::string& materialID)
{
    return ItemGroups::evoMaterials.Count(materialID);
}

inline void AddEvoMaterial(const std::string& materialID, const std::string& reason, int count)
{
    ItemGroups::evoMaterials.Add(materialID, reason, count);
}

inline bool RemoveEvoMaterial(const std::string& materialID, const std::string& reason, int count)
{
    return ItemGroups::evoMaterials.Remove(materialID, reason, count);
}

void RequestEvoMaterialFusion(const std::string& reason, const std::string& evoMaterialID,
                              EvoMaterialService::FinishedDelegate onComplete);
} // namespace EvoMaterialsManager

} // namespace glimmets
