/*
 * Keeps one kind for each group of items, and supplies the icon and texture helpers that kinds
 * share.
 */
#include "game/profile/rewards/ItemRewardKind.h"

#include "engine/core/Format.h"
#include "game/assets/VAMAPI.h"

namespace glimmets
{

std::map<ItemRewardKind::EType, std::unique_ptr<ItemRewardKind>>& ItemRewardKind::All()
{
    // Reached through a function because registrations are static objects in several files, and
    // C++ leaves their order across files open.
    return Immortal<std::map<EType, std::unique_ptr<ItemRewardKind>>>();
}

const ItemRewardKind* ItemRewardKind::Find(EType group)
{
    const auto found = All().find(group);
    // Null for a group that nobody registered; callers must check.
    return found == All().end() ? nullptr : found->second.get();
}

Handle<SceneObject> ItemRewardKind::CreateIcon(const VirtualItemReward& reward) const
{
    const OptionalText path = IconPath(reward);
    if (!path)
        return {};
    return Instantiate(Handle(Require(VAMAPI::GetAsset<SceneObject>(*path), path->c_str())));
}

OptionalText ItemRewardKind::RewardTexture(const std::string& fileName)
{
    // "Coin_small.png" becomes "Textures/UI/Rewards/Coin_small.png".
    return fileName.empty() ? OptionalText() : Format("Textures/UI/Rewards/{0}", fileName);
}

} // namespace glimmets
