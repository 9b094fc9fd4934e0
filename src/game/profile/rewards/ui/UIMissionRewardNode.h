// A reward's picture over its caption, as the level-up screen shows it.
#pragma once

#include "game/profile/rewards/RewardBase.h"

namespace glimmets
{

class AsyncTextureLoader;

class UIMissionRewardNode : public Component
{
public:
    static void Describe(Type<UIMissionRewardNode>& type);

    void Init(const RewardPtr& data) const;
    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }

private:
    void SetShown(bool shown) const;

    Handle<SceneObject> background;
    Handle<Label> label;
    Handle<AsyncTextureLoader> textureLoader;
};

} // namespace glimmets
