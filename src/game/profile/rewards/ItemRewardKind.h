#pragma once

#include "game/profile/rewards/VirtualItemReward.h"

namespace glimmets
{

/// How one group of items is granted and shown as a reward. The feature that owns the group registers its kind:
///     const ItemRewardKind::Registration<GummyRewardKind> gummyRewards{VirtualItemReward::EType::GUMMIES};
class ItemRewardKind
{
public:
    using EType = VirtualItemReward::EType;

    template <class Kind>
    struct Registration
    {
        explicit Registration(EType group) { All()[group] = std::make_unique<Kind>(); }
    };

    virtual ~ItemRewardKind() = default;

    static const ItemRewardKind* Find(EType group);

    /// Whether the group has an item of that name, which is its id without the group.
    virtual bool Exists(const std::string& itemName) const = 0;
    /// Gives the item to the player, and reports that to the analytics.
    virtual void Grant(const VirtualItemReward& reward) const = 0;
    virtual OptionalText TexturePath(const VirtualItemReward&) const { return {}; }
    /// The template of the 3D icon.
    virtual OptionalText IconPath(const VirtualItemReward&) const { return {}; }
    /// By default, an instance of that template. Throws when it is not loaded.
    virtual Handle<SceneObject> CreateIcon(const VirtualItemReward& reward) const;
    virtual OptionalText Caption(const VirtualItemReward&) const { return {}; }

protected:
    /// Absent for an empty name.
    static OptionalText RewardTexture(const std::string& fileName);

private:
    static std::map<EType, std::unique_ptr<ItemRewardKind>>& All();
};

} // namespace glimmets
