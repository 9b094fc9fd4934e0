// The picture or the model of any one reward.
#pragma once

#include "game/profile/rewards/RewardBase.h"

namespace glimmets
{

class AsyncTextureLoader;
class IconSetter;

class UniversalRewardIcon : public Component
{
public:
    static void Describe(Type<UniversalRewardIcon>& type);
    /// Makes the reward's model, which must have been loaded, below `parent`. Empty when it has none.
    static Handle<SceneObject> Place3DIcon(const RewardBase& reward, Transform& parent);

    /// Null, like an id that names no reward, shows nothing.
    void Set(const RewardPtr& reward);
    void Set(const std::string& rewardId);

private:
    void ShowOnly(const Component* child) const;
    void Show3DIcon(const RewardPtr& reward);

    Handle<AsyncTextureLoader> iconLoader;
    Handle<Transform> locator;
    Handle<IconSetter> iconSetter;
    Handle<SceneObject> currentObject;
    RewardPtr shownReward;
};

} // namespace glimmets
