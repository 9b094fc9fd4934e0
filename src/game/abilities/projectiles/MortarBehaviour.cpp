/*
 * Flies a shell along an arc with its collider off, then lays it on the ground and switches the
 * collider on. The controller does the moving, and the behaviour deals with what the collider then
 * touches. If nothing has ended the shell by the next fixed step, the controller calls onDud,
 * which the behaviour has bound to OnImpact.
 */
#include "game/abilities/projectiles/MortarBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/aiming/launch/DynamicTuningHelper.h"
#include "game/data/Database.h"

namespace glimmets
{

REGISTER_TYPE(MortarBehaviour);

namespace
{

const ActorDefaultSettings::MortarProjectileTuning& Tuning()
{
    return Database::Instance().GetItem<ActorDefaultSettings>().mortarProjectileSettings;
}

} // namespace

void MortarProjectileController::OnEnable()
{
    GetComponent<Collider>()->SetEnabled(false);
    hasLanded = false;
    originalScale = GetTransform().LocalScale();
}

void MortarProjectileController::FixedUpdate()
{
    if (hasLanded)
    {
        // OnImpact switches the collider off, so an enabled one means that no impact has happened
        // yet. It also keeps onDud from running again.
        if (GetComponent<Collider>()->Enabled())
            onDud();
        return;
    }
    const float minimumSpeed = DynamicTuningHelper::Instance().MinimumSpeed;
    const Handle<Rigidbody> body = GetComponent<Rigidbody>();
    // The sign of the gravity setting does not matter. A gravity of 20 and a step of 0.02 add 0.4
    // of downward speed, or the minimum if that is larger.
    const float fall = std::max(std::abs(Tuning().gravity * Time::DeltaTime()), minimumSpeed);
    body->SetVelocity(body->Velocity() + Vector3::down * fall);
    // The shell starts at height 0, so without the test for downward movement it could land as it
    // is fired.
    if (GetTransform().Position().y <= 0 && body->Velocity().y < 0)
        Land();
}

void MortarProjectileController::Update()
{
    if (hasLanded)
        return;
    const Vector3 position = GetTransform().Position();
    GetTransform().LookAt(position + GetComponent<Rigidbody>()->Velocity());
    // Scaling from the recorded size keeps the growth from piling up each frame. With a height
    // scale of 0.1, a shell at height 2 is drawn at 1.2 times its size.
    GetTransform().SetLocalScale(originalScale * (position.y * Tuning().heightScale + 1));
}

void MortarProjectileController::Land()
{
    GetComponent<Rigidbody>()->SetVelocity(Vector3::zero);
    GetTransform().SetLocalScale(originalScale);
    // Only the heading is kept; the tilt from following the arc is dropped.
    GetTransform().SetEulerAngles({0, GetTransform().EulerAngles().y, 0});
    ActorUtils::EnforceGlimmetYValue(GetComponent<Actor>());
    GetComponent<Collider>()->SetEnabled(true);
    hasLanded = true;
}

void MortarBehaviour::OnInitialize()
{
    MyActor()->GetComponent<MortarProjectileController>()->onDud = {this, &MortarBehaviour::OnImpact};
}

void MortarBehaviour::HandleCollision(const Collider& other)
{
    if (!DataSet().Accepts(other.GetObject()))
        return;
    OnImpact();
    SendProxyEvent(other.GetComponent<Actor>());
}

} // namespace glimmets
