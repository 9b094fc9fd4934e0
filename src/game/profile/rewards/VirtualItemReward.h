#pragma once

#include "game/profile/rewards/RewardBase.h"

namespace glimmets
{

class ItemRewardKind;

/// An amount of an inventory item. What each group of items does is up to its `ItemRewardKind`.
class VirtualItemReward : public RewardBase
{
public:
    /// The group, as the item's id begins.
    enum class EType
    {
        EVOMATERIALS,
        GEAR,
        GUMMIES,
        HERO,
        INVENTORY,
        MATERIALS
    };

    /// The item of an INVENTORY reward; `Variable` in every other group.
    enum class ESubType
    {
        Variable,
        CURRENCY,
        HARD_CURRENCY,
        EVENT_CURRENCY,
        EVENT_KEY,
        SUMMON,
        HARD_SUMMON,
        EVENT_SUMMON,
        GUMPTION,
        GUMPTION_MAX,
        GUMPTION_REFILL
    };

    /// Null when the game has no such item.
    static std::shared_ptr<VirtualItemReward> Create(const std::string& typeName, const std::string& subTypeName,
                                                     int amount, int tier, ERewardSource source);
    static std::shared_ptr<VirtualItemReward> Create(ESubType subType, int amount, int tier, ERewardSource source);

    VirtualItemReward(EType itemType, ESubType subType, std::string itemName, int amount, int tier,
                      ERewardSource source);

    EType ItemType() const { return itemType; }
    ESubType SubType() const { return subType; }
    int Amount() const { return amount; }
    /// The item's name: its id without the group.
    std::string ItemSubType() const;
    /// The item's whole id.
    std::string AmbItemName() const;

    std::string TypeName() const override;
    bool HasTexture() const override;
    bool Has3DIcon() const override;
    bool IsSummonToken() const override { return subType == ESubType::SUMMON; }
    bool IsSoftCurrency() const override { return subType == ESubType::CURRENCY; }
    void Grant() override;
    bool CombineWith(const RewardBase& other) override;
    OptionalText GetTexturePath() const override;
    OptionalText Get3DIconPath() const override;
    Handle<SceneObject> Get3DIcon() const override;
    OptionalText Caption() const override;

private:
    const ItemRewardKind& Kind() const;

    EType itemType;
    int amount;
    ESubType subType;
    std::string variableSubType;
};

ENUM_NAMES(VirtualItemReward::EType, EVOMATERIALS, GEAR, GUMMIES, HERO, INVENTORY, MATERIALS)
ENUM_NAMES(VirtualItemReward::ESubType, Variable, CURRENCY, HARD_CURRENCY, EVENT_CURRENCY, EVENT_KEY, SUMMON,
           HARD_SUMMON, EVENT_SUMMON, GUMPTION, GUMPTION_MAX, GUMPTION_REFILL)

} // namespace glimmets
