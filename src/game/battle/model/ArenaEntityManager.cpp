#include "game/battle/model/ArenaEntityManager.h"

#include "engine/widgets/Panel.h"
#include "game/abilities/slots/ActorAbilityCooldownUIController.h"
#include "game/actors/core/Actor.h"
#include "game/actors/core/Layer.h"
#include "game/battle/hud/status/UIActorStatusWidget.h"
#include "game/foundation/MathUtil.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(ArenaEntityManager, Component);

void ArenaEntityManager::Destroy()
{
    if (Exists())
        Instance().Reset(SingletonResetMode::Zozi);
}

void ArenaEntityManager::AwakeDerived()
{
    if (MenuManager::Exists())
        GetTransform().SetParent(MenuManager::Instance().UIRoot()->GetTransform(), Keep::Local);
    GetObject().SetLayer(Layer::ActorUI.Value());
    GetObject().AddComponent<Panel>();
}

void ArenaEntityManager::LateUpdate()
{
    // An actor's place on the ground, on screen: lower down is nearer.
    struct Follower
    {
        Transform* piece;
        float height;
        // Its counter over its bar.
        int layer;
    };
    std::vector<Follower> followers;
    for (Transform* child : GetTransform().ChildList())
    {
        const SceneObject& object = child->GetObject();
        if (const auto bar = object.GetComponent<UIActorStatusWidget>(); bar && bar->FollowedTransform())
            followers.push_back({child, MathUtil::WorldToHudPos(bar->FollowedTransform()->Position()).y, 0});
        else if (const auto counter = object.GetComponent<ActorAbilityCooldownUIController>();
                 counter && counter->FollowedActor())
            followers.push_back(
                {child, MathUtil::WorldToHudPos(counter->FollowedActor()->GetTransform().Position()).y, 1});
    }
    // They come first, so that what flies up over the battle, such as the numbers of a hit, stays in front of them.
    std::ranges::stable_sort(followers, [](const Follower& a, const Follower& b) {
        return std::tuple(-a.height, a.layer) < std::tuple(-b.height, b.layer);
    });
    for (int index = 0; index < static_cast<int>(followers.size()); ++index)
        followers[static_cast<size_t>(index)].piece->SetSiblingIndex(index);
}

} // namespace glimmets
