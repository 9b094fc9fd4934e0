// How gear, gummies and materials are granted and shown as rewards.
#include "game/actors/ActorUtils.h"
#include "game/data/Database.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gear/GearUtils.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/materials/EvoMaterials.h"
#include "game/items/materials/Materials.h"
#include "game/profile/rewards/ItemRewardKind.h"

namespace glimmets
{

namespace
{
using Reward = VirtualItemReward;

template <class Item>
const Item& Table()
{
    return Database::Instance().GetItem<Item>();
}

// Sends the item's own record along with the player, economy and battle statistics, so that each
// "item_add" event has the same frame whatever was granted.
void ReportItem(const Reporting::ZRVObject& item)
{
    using namespace Reporting;
    Reporting::Report("item_add", {PlayerStatsZRVObject(), EconZRVObject(), BattleStatsZRVObject(), item});
}

// One reads as its name, several as their count and the name of several, so that a row that gives four slivers does
// not read as though it gave one. `key` names one; its plural is under the same key with "_P".
std::string CountAndName(const Reward& reward, const std::string& key)
{
    // An amount of 1 gives just the name. For an amount of 4 and a key "SLIVER", the text
    // REWARDS_MULTIPLE_ITEMS receives the name, 4 and the text of "SLIVER_P".
    const std::string name = LocalizeUtils::GetString(key);
    return reward.Amount() < 2 ? name
                               : LocalizeUtils::GetString("REWARDS_MULTIPLE_ITEMS", name, reward.Amount(),
                                                          LocalizeUtils::GetString(key + "_P"));
}

// Makes one event for the whole reward: a reward of four units is reported once with the amount 4.
// Movement can't be deduced from the argument, so the caller has to name it.
template <class Movement>
void ReportGain(const Reward& reward)
{
    ReportItem(Movement({reward.ItemSubType()}, {EnumName(reward.Source())}, {reward.Amount()}));
}

// Gear is looked up by its full id, prefix included, because GearData files its definitions that
// way. The other kinds here use the name without the prefix.
class GearRewards : public ItemRewardKind
{
    static const GearItemMetaData& GearOf(const Reward& reward)
    {
        // The gear's definition must have been loaded, as there is no fallback for an id that has
        // none.
        return GearData::GetGearItemByVirtualItemId(reward.AmbItemName());
    }

    bool Exists(const std::string& name) const override
    {
        // The name comes without its prefix, which has to be put back before GearData can find it.
        return GearData::DoesGearDataExist(ItemGroups::gear.IdOf(name));
    }
    // One unit, whatever the amount.
    void Grant(const Reward& reward) const override
    {
        // Gear has its own record in the report, built without the reward's source or amount, so
        // ReportGain is not used here.
        ReportItem(Reporting::GearStatsZRVObject());
        GearManager::Instance().AddGear(reward.AmbItemName(), reward.GrantReason(), {});
    }
    OptionalText TexturePath(const Reward& reward) const override { return RewardTexture(GearOf(reward).Prefab); }
    OptionalText IconPath(const Reward& reward) const override
    {
        return GearUtils::GetPrefabLocationForGear(GearOf(reward).Prefab);
    }
    OptionalText Caption(const Reward& reward) const override { return GearOf(reward).LocalizedName(); }
};

// Combines two sources: names and textures come from the gummy table, while icons and the granting
// itself go through GummyManager.
class GummyRewards : public ItemRewardKind
{
    static const GummiesDatabaseItem::GummyData& GummyOf(const Reward& reward)
    {
        return Table<GummiesDatabaseItem>().Gummies.at(reward.ItemSubType());
    }

    bool Exists(const std::string& name) const override { return Table<GummiesDatabaseItem>().DoesGummyExist(name); }
    void Grant(const Reward& reward) const override
    {
        // AddGummy takes no amount, so a reward of three calls it three times. The report stands
        // after the loop and covers all three at once.
        for (int unit = 0; unit < reward.Amount(); ++unit)
            GummyManager::Instance().AddGummy(reward.ItemSubType(), reward.GrantReason());
        ReportGain<Reporting::XPPodZRVObject>(reward);
    }
    OptionalText TexturePath(const Reward& reward) const override
    {
        const auto& gummy = GummyOf(reward);
        // A hero's gummy shows the portrait of the hero it belongs to. The others show the reward
        // texture made from their prefab path.
        return gummy.IsHero() ? ActorUtils::GetPortraitPath(gummy.BonusHero, std::nullopt)
                              : RewardTexture(gummy.PrefabPath);
    }
    OptionalText IconPath(const Reward& reward) const override
    {
        return GummyManager::Instance().GetPrefabPath(reward.ItemSubType());
    }
    Handle<SceneObject> CreateIcon(const Reward& reward) const override
    {
        return GummyManager::Instance().InstantiateGummy(reward.ItemSubType());
    }
    OptionalText Caption(const Reward& reward) const override
    {
        const auto& gummy = GummyOf(reward);
        // CountAndName does not fit here, because the gummy supplies its own plural instead of
        // having one under a "_P" key. As there, the count appears from two upwards.
        const std::string name = gummy.LocalizedRewardName();
        // The plural name comes third, so that the text can read "3 Fire Gummy Drops".
        return reward.Amount() < 2 ? name
                                   : LocalizeUtils::GetString("REWARDS_MULTIPLE_GUMMIES", name, reward.Amount(),
                                                              gummy.LocalizedRewardPluralName());
    }
};

// The whole amount goes to MaterialsManager in a single call, unlike gummies, which are added one
// by one.
class MaterialRewards : public ItemRewardKind
{
    static const MaterialDatabaseItem::Data& MaterialOf(const Reward& reward)
    {
        return Table<MaterialDatabaseItem>().GetByID(reward.ItemSubType());
    }

    bool Exists(const std::string& name) const override { return Table<MaterialDatabaseItem>().Contains(name); }
    void Grant(const Reward& reward) const override
    {
        ReportGain<Reporting::MaterialZRVObject>(reward);
        MaterialsManager::AddMaterial(reward.ItemSubType(), reward.GrantReason(), reward.Amount());
    }
    // A material's icon is a whole asset id already.
    OptionalText TexturePath(const Reward& reward) const override { return MaterialOf(reward).Icon; }
    // The material's ID doubles as the key of its text, so a material needs a text under its ID
    // and another under ID plus "_P".
    OptionalText Caption(const Reward& reward) const override { return CountAndName(reward, MaterialOf(reward).ID); }
};

// Shares the report type with ordinary materials, so in the events the two differ by their sub
// type and not by the kind of record. The table and the manager are separate.
class EvoMaterialRewards : public ItemRewardKind
{
    bool Exists(const std::string& name) const override { return Table<EvoMaterialDatabaseItem>().IsMaterial(name); }
    void Grant(const Reward& reward) const override
    {
        ReportGain<Reporting::MaterialZRVObject>(reward);
        EvoMaterialsManager::AddEvoMaterial(reward.ItemSubType(), reward.GrantReason(), reward.Amount());
    }
    // The texture is derived from the icon, so this relies on IconPath giving a value for the
    // reward.
    OptionalText TexturePath(const Reward& reward) const override { return RewardTexture(*IconPath(reward)); }
    OptionalText IconPath(const Reward& reward) const override
    {
        return Table<EvoMaterialDatabaseItem>().GetIcon(reward.ItemSubType());
    }
    OptionalText Caption(const Reward& reward) const override { return CountAndName(reward, reward.ItemSubType()); }
};

// The classes above are hidden in an unnamed namespace, so these objects are what connects them to
// the reward types. Without its line here, a type would lose its handling although the class still
// compiles. A new kind needs a registration of its own.
const ItemRewardKind::Registration<GearRewards> gearRewards{Reward::EType::GEAR};
const ItemRewardKind::Registration<GummyRewards> gummyRewards{Reward::EType::GUMMIES};
const ItemRewardKind::Registration<MaterialRewards> materialRewards{Reward::EType::MATERIALS};
const ItemRewardKind::Registration<EvoMaterialRewards> evoMaterialRewards{Reward::EType::EVOMATERIALS};
} // namespace

} // namespace glimmets
