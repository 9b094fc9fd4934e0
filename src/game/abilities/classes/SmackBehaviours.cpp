/*
 * Adds side effects to an actor's collisions, with each behaviour hearing CollisionEnter on its
 * own. One counts hits on enemies in its data component and pushes a popup, one chips destructible
 * obstacles, and one plays an effect where a wall was struck. The hit count is the only state kept
 * between events, and the end of the actor's turn clears it.
 */
#include "game/abilities/classes/SmackBehaviours.h"

#include "game/abilities/actions/ActionQueue.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/core/Layer.h"
#include "game/battle/hud/ArenaMessagePopup.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(SmackerComboUIBehaviourDataComponent);
REGISTER_TYPE(SmackerComboUIBehaviour);
REGISTER_TYPE(SmackObstacleBehaviour);
REGISTER_TYPE(SmackWallVisualBehaviour);

void SmackerComboUIBehaviour::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<ActorEvents::CollisionEnter, ActorEvents::ActorTurnEnd>();
}

void SmackerComboUIBehaviour::OnExecute(const ActorEvent& event)
{
    if (event.Is<ActorEvents::ActorTurnEnd>())
        return DataSet().Reset();
    const Handle<Actor> other = event.As<CollisionPayload>().TryGetCollidedActor();
    // A hit counts when the player's own actor is the selected one and strikes an enemy. Being
    // knocked into an enemy while another actor is selected adds nothing.
    if (!other || !GameStateManager::Arena().turnData.IsActorSelected(MyActor()) ||
        !ActorUtils::IsActorPlayerOwned(MyActor()) || !ActorUtils::IsActorAnEnemyOf(MyActor(), other))
        return;
    DataSet().OnImpact();
    // The threshold is tested for equality, so the second hit brings the popup and a third does
    // not repeat it. Without a menu manager the hit is still counted.
    if (DataSet().ImpactThresholdReached() && MenuManager::Exists())
        MenuManager::Instance().Push<ArenaGreatShotPopup>(
            std::make_shared<ArenaGreatShotPopup::ArenaGreatShotText>("GREAT_SHOT"), MenuManager::Options::None);
}

void SmackObstacleBehaviour::OnExecute(const ActorEvent& event)
{
    const Handle<Actor> other = event.As<CollisionPayload>().TryGetCollidedActor();
    if (other && other->Category() == ActorCategory::Obstacle && ActorUtils::IsObstacleDestructible(other))
        ActionQueue(*this).Chip({other});
}

void SmackWallVisualBehaviour::OnExecute(const ActorEvent& event)
{
    constexpr float vfxHeight = 0.5f;
    const Collision& collision = event.As<CollisionPayload>().collisionData;
    // A wall is recognised by the layer of the struck object, so it need not be an actor.
    if (collision.object->Layer() != Layer::Wall.Value())
        return;
    PlayVFXAction& effect = ActionQueue(*this).PlayVfxAt(MyActor(), VFXTagGlobal::SmackWall);
    effect.adoptTargetScale = true;
    // The offset is relative to the actor, and its height is replaced by 0.5 whatever the height
    // of the contact point.
    effect.positionOffset = (collision.point - MyActor()->GetTransform().Position()).WithY(vfxHeight);
}

} // namespace glimmets
