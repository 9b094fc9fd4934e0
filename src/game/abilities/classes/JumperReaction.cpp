/*
 * Turns a launch into a ballistic leap and then applies what the landing does to its surroundings.
 * On LaunchActor the reaction hands the end of the path to a controller component on the same
 * object, which steers the body in FixedUpdate and calls back once it comes down. The callback
 * clears obstacles from the landing spot and fires JumperLanded at the same actor; the reaction
 * hears that in turn, and chips obstacles, collects power-ups and plays the effect.
 */
#include "game/abilities/classes/JumperReaction.h"

#include "engine/physics/Collider.h"
#include "game/abilities/actions/ActionQueue.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/aiming/path/PredictedPath.h"
#include "game/data/Database.h"

namespace glimmets
{

using namespace ActorEvents;

namespace
{

const ActorDefaultSettings::JumperTuning& Tuning()
{
    return Database::Instance().GetItem<ActorDefaultSettings>().jumperSettings;
}

} // namespace

void JumperController::JumpTo(Vector3 targetLocation, Callback onLandCallback)
{
    const Handle<Rigidbody> body = GetComponent<Rigidbody>();
    isJumping = true;
    GetComponent<Collider>()->SetEnabled(false);
    // The frozen axes have to be saved before the next line releases them, because EndFlight puts
    // them back.
    originalConstraints = body->Frozen();
    body->SetFrozen({});
    // Drag would make the body fall short, since the velocity is worked out for a flight without
    // it.
    body->SetDrag(0);
    body->SetVelocity(CalculateJumpVelocity(targetLocation));
    originalScale = GetTransform().LocalScale();
    onLand = std::move(onLandCallback);
}

Vector3 JumperController::CalculateJumpVelocity(Vector3 targetLocation) const
{
    const float duration = Tuning().jumpDuration;
    // Horizontal speed is distance over duration. Upward speed is half of gravity times duration,
    // which brings the arc back to its starting height just as the time is up: with gravity -10
    // and a duration of 1 it leaves at 5, peaks after 0.5 and comes down at 5.
    return ((targetLocation - GetTransform().Position()) / duration)
        .WithY(std::abs(Tuning().gravityMagnitude) * 0.5f * duration);
}

void JumperController::FixedUpdate()
{
    if (!isJumping)
        return;
    const Handle<Rigidbody> body = GetComponent<Rigidbody>();
    // The setting is added along the up axis, so it must be negative to pull the body down; the
    // launch velocity uses its absolute value.
    body->SetVelocity(body->Velocity() + Vector3::up * (Tuning().gravityMagnitude * Time::DeltaTime()));
    // Height alone would end the jump at take-off, while the actor is still at ground level.
    // Asking for a downward speed as well waits for the descent.
    if (GetTransform().Position().y <= 0 && body->Velocity().y < 0)
        Land();
}

void JumperController::Update()
{
    // The actor grows as it rises: with a heightScale of 0.1, a height of 2 gives 1.2 times the
    // original size, and height 0 gives the original.
    if (isJumping)
        GetTransform().SetLocalScale(originalScale * (GetTransform().Position().y * Tuning().heightScale + 1));
}

void JumperController::OnDisable()
{
    if (isJumping)
        EndFlight();
}

void JumperController::EndFlight()
{
    isJumping = false;
    GetTransform().SetLocalScale(originalScale);
    if (const Handle<Rigidbody> body = GetComponent<Rigidbody>())
    {
        body->SetVelocity(Vector3::zero);
        body->SetDrag(Database::Instance().GetItem<GlimmetCombatSettings>().powerTuning.GLOBAL_PHYSICS_DRAG);
        body->SetFrozen(originalConstraints);
    }
}

void JumperController::Land()
{
    EndFlight();
    ActorUtils::EnforceGlimmetYValue(GetComponent<Actor>());
    // The callback is taken out of the member before it runs, so one jump calls it once.
    std::exchange(onLand, {})();
    // Comes after the callback, which has by then asked for the obstacles at the landing spot to
    // be cleared.
    GetComponent<Collider>()->SetEnabled(true);
}

void JumperReaction::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<LaunchActor, JumperLanded>();
}

void JumperReaction::OnInitialized()
{
    jumperController = MyActor()->GetObject().GetOrAddComponent<JumperController>();
}

void JumperReaction::OnExecute(const ActorEvent& event)
{
    const Vector3 position = MyActor()->GetTransform().Position();
    if (event.Is<LaunchActor>())
    {
        const PredictedPath& path = Require(event.As<LaunchActorPayload>().path, "path of a jump");
        // A path without an end makes the actor jump on the spot.
        return jumperController->JumpTo(path.End().value_or(position), {this, &JumperReaction::OnLand});
    }
    ActionQueue(*this).Chip(ActorUtils::GetDestructiblesWithinRangeUsingPhysics(position, aoeRadius));
    PickUpPowerUps();
    PlayVfx();
}

void JumperReaction::OnLand()
{
    ActorUtils::ClearImpedingObstacles(MyActor(), MyActor()->GetTransform().Position(), ParentID());
    ActorEventManager::Instance().FireDirectEvent<JumperLanded>(MyActor(), JumperLandedPayload(aoeRadius));
}

void JumperReaction::PickUpPowerUps()
{
    // Each power-up in range is sent the event that a touch would raise, carrying this actor's
    // collider, so it is collected without contact.
    for (const Handle<Actor>& powerUp : ActorUtils::GetPowerUpsWithinRangeUsingPhysics(MyActor(), aoeRadius))
        ActorEventManager::Instance().FireDirectEvent<TriggerEnter>(
            powerUp, ColliderPayload(MyActor()->GetComponent<Collider>()));
}

void JumperReaction::PlayVfx()
{
    auto& effect = ActionQueue(*this).PlayVfxAt<PlayScaledVFXAction>(MyActor(), VFXTagActor::JumperLanded);
    effect.element = MyActor()->Data().Get<ElementDataComponent>().GetElement();
    // The scale is the diameter: a radius of 3 gives 6.
    effect.scale = 2 * aoeRadius;
}

} // namespace glimmets
