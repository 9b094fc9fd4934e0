/*
 * Shows a reward through one of three children: the icon setter, the locator that carries a loaded
 * model, or the texture loader. Set picks the first that suits the reward, in that order, and
 * ShowOnly switches the others off. A model can arrive long after it was asked for, so shownReward
 * and currentObject decide whether it is still wanted.
 */
#include "game/profile/rewards/ui/UniversalRewardIcon.h"

#include "game/assets/AsyncAssetLoader.h"
#include "game/data/Database.h"
#include "game/items/gear/ui/GearIcon.h"
#include "game/profile/rewards/RewardFactory.h"
#include "game/profile/rewards/VirtualItemReward.h"
#include "game/profile/rewards/ui/IconSetter.h"
#include "game/profile/tables/VirtualItemDatabaseItem.h"

namespace glimmets
{

namespace
{
// Null for a reward that is not a virtual item.
const VirtualItemData* DefinitionOf(const RewardBase& reward)
{
    const auto* item = dynamic_cast<const VirtualItemReward*>(&reward);
    return item ? Database::Instance().GetItem<VirtualItemDatabaseItem>().TryGet(item->AmbItemName()) : nullptr;
}
} // namespace

REGISTER_TYPE(UniversalRewardIcon, Component);

void UniversalRewardIcon::Describe(Type<UniversalRewardIcon>& type)
{
    type.Field("iconLoader", &UniversalRewardIcon::iconLoader);
    type.Field("locator", &UniversalRewardIcon::locator);
    type.Field("iconSetter", &UniversalRewardIcon::iconSetter);
}

Handle<SceneObject> UniversalRewardIcon::Place3DIcon(const RewardBase& reward, Transform& parent)
{
    const auto icon = reward.Get3DIcon();
    if (!icon)
        return {};
    icon->GetTransform().SetParent(parent, Keep::Local);
    icon->SetLayerRecursively(parent.GetObject().Layer());
    const auto* item = dynamic_cast<const VirtualItemReward*>(&reward);
    // Gear models need the item's name as well before they show the right piece.
    if (const auto gearIcon = icon->GetComponent<GearIcon>(); gearIcon && item)
        gearIcon->Show(item->AmbItemName());
    return icon;
}

void UniversalRewardIcon::Set(const std::string& rewardId)
{
    Set(RewardFactory::Create({rewardId, 1}, ERewardSource::MissionComplete));
}

void UniversalRewardIcon::Set(const RewardPtr& reward)
{
    // Recorded before any load starts, since a load that ends later compares its reward with this
    // one. Emptying currentObject removes the old model and makes room for the next.
    shownReward = reward;
    Destroy(std::exchange(currentObject, nullptr));
    if (!reward)
        return ShowOnly(nullptr);
    // Asked before the reward's own Has3DIcon, so a virtual item with a 3D icon goes to the icon
    // setter and needs no load from here.
    if (const VirtualItemData* definition = DefinitionOf(*reward); definition && definition->Has3DIcon())
    {
        ShowOnly(&*iconSetter);
        return iconSetter->SetIcon(definition->tag);
    }
    if (reward->Has3DIcon())
        return Show3DIcon(reward);
    const OptionalText path = reward->GetTexturePath();
    ShowOnly(path ? &*iconLoader : nullptr);
    if (path)
        iconLoader->SetAssetAsync(*path);
}

void UniversalRewardIcon::Show3DIcon(const RewardPtr& reward)
{
    ShowOnly(&*locator);
    // If reward B is set while A still loads, A's callback finds B in shownReward and places
    // nothing. If A is set twice, the first callback places the model and the second finds
    // currentObject taken.
    const auto place = [this, reward] {
        if (reward == shownReward && !currentObject)
            currentObject = Place3DIcon(*reward, *locator);
    };
    // The texture loader releases what it holds when it goes, so it can stand in for a shared requester.
    const Handle<Component> shared = PublicAssetsBucket::Find(*this);
    AssetsRegistrar::LoadAsset(shared ? shared : Handle<Component>(iconLoader), *reward->Get3DIconPath(),
                               {this, place});
}

// Null matches none of the three and so hides them all.
void UniversalRewardIcon::ShowOnly(const Component* child) const
{
    for (const Component* each : std::initializer_list<const Component*>{&*iconLoader, &*locator, &*iconSetter})
        each->GetObject().SetActive(each == child);
}

} // namespace glimmets
