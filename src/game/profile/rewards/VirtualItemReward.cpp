/*
 * Builds rewards for items named by a group and a name, and hands what differs between groups to
 * the group's ItemRewardKind. Create checks the names against the known kinds. After that,
 * granting, pictures, models and captions all go through Kind, while naming and merging are
 * settled here from the group, the subtype and the stored name.
 */
#include "game/profile/rewards/VirtualItemReward.h"

#include "engine/core/Format.h"
#include "game/profile/rewards/ItemRewardKind.h"

namespace glimmets
{

std::shared_ptr<VirtualItemReward> VirtualItemReward::Create(const std::string& typeName,
                                                             const std::string& subTypeName, int amount, int tier,
                                                             ERewardSource source)
{
    // An unknown group leaves the kind null, and so ends in the same null result as an unknown
    // item.
    const std::optional<EType> type = TryParseEnum<EType>(typeName);
    const ItemRewardKind* kind = type ? ItemRewardKind::Find(*type) : nullptr;
    if (!kind || !kind->Exists(subTypeName))
        return nullptr;
    // Inventory items are told apart by their enum value, so their name has to be one of ESubType.
    // In the other groups the name is kept as text.
    if (type == EType::INVENTORY)
        return Create(ParseEnum<ESubType>(subTypeName), amount, tier, source);
    return std::make_shared<VirtualItemReward>(*type, ESubType::Variable, subTypeName, amount, tier, source);
}

std::shared_ptr<VirtualItemReward> VirtualItemReward::Create(ESubType subType, int amount, int tier,
                                                             ERewardSource source)
{
    // The name can stay empty, since ItemSubType takes it from the enum here.
    return std::make_shared<VirtualItemReward>(EType::INVENTORY, subType, "", amount, tier, source);
}

VirtualItemReward::VirtualItemReward(EType itemType, ESubType subType, std::string itemName, int amount, int tier,
                                     ERewardSource source)
    : RewardBase(tier, source), itemType(itemType), amount(amount), subType(subType),
      variableSubType(std::move(itemName))
{
}

const ItemRewardKind& VirtualItemReward::Kind() const
{
    // The constructor and the Create that takes a subtype do not look up a kind, so a group
    // without one first shows up here.
    return Require(ItemRewardKind::Find(itemType), "kind of item reward");
}

std::string VirtualItemReward::ItemSubType() const
{
    return subType == ESubType::Variable ? variableSubType : EnumName(subType);
}

std::string VirtualItemReward::AmbItemName() const
{
    // INVENTORY with GUMPTION gives "INVENTORY.GUMPTION".
    return Format("{0}.{1}", itemType, ItemSubType());
}

std::string VirtualItemReward::TypeName() const
{
    return itemType == EType::INVENTORY ? EnumName(subType) : EnumName(itemType);
}

bool VirtualItemReward::HasTexture() const
{
    return itemType != EType::HERO && subType != ESubType::EVENT_CURRENCY && subType != ESubType::EVENT_SUMMON;
}

bool VirtualItemReward::Has3DIcon() const
{
    return itemType == EType::EVOMATERIALS || itemType == EType::GEAR || itemType == EType::GUMMIES;
}

void VirtualItemReward::Grant()
{
    Kind().Grant(*this);
}

bool VirtualItemReward::CombineWith(const RewardBase& other)
{
    const auto* item = dynamic_cast<const VirtualItemReward*>(&other);
    // Two copies of one hero stay two rewards. Elsewhere the whole id must match, so equal names
    // in different groups are kept apart.
    if (itemType == EType::HERO || !item || item->AmbItemName() != AmbItemName())
        return false;
    amount += item->amount;
    return true;
}

OptionalText VirtualItemReward::GetTexturePath() const
{
    return Kind().TexturePath(*this);
}

OptionalText VirtualItemReward::Get3DIconPath() const
{
    return Kind().IconPath(*this);
}

Handle<SceneObject> VirtualItemReward::Get3DIcon() const
{
    return Kind().CreateIcon(*this);
}

OptionalText VirtualItemReward::Caption() const
{
    return Kind().Caption(*this);
}

} // namespace glimmets
