/*
 * Turns its targets with horizontal drags and eases them back to the rotations recorded in Start.
 * OnDrag resets the timer that Update advances, so the return waits for a pause longer than
 * delayDuration.
 */
#include "game/fx/effects/behaviours/RotateObjectOnDrag.h"

namespace glimmets
{

REGISTER_TYPE(RotateObjectOnDrag, Component);

void RotateObjectOnDrag::Describe(Type<RotateObjectOnDrag>& type)
{
    type.Field("rotateTargets", &RotateObjectOnDrag::rotateTargets);
    type.Field("speed", &RotateObjectOnDrag::speed);
    type.Field("returnToDefaultAfterDrag", &RotateObjectOnDrag::returnToDefaultAfterDrag);
    type.Field("delayDuration", &RotateObjectOnDrag::delayDuration);
    type.Field("returnSpeed", &RotateObjectOnDrag::returnSpeed);
}

void RotateObjectOnDrag::Start()
{
    // Paired with the targets by index, so the target list must keep its order and not shrink
    // afterwards.
    for (const auto& target : rotateTargets)
        originalRotations.push_back(target->LocalRotation());
}

void RotateObjectOnDrag::OnDrag(Vector2 delta)
{
    delay = 0;
    // A drag of 10 to the right in a frame of 0.02 seconds, at speed 100, turns by -20 degrees.
    for (const auto& target : rotateTargets)
        target->Rotate({0, -delta.x * Time::DeltaTime() * speed, 0});
}

void RotateObjectOnDrag::Update()
{
    if (!returnToDefaultAfterDrag)
        return;
    if (delay > delayDuration)
        for (size_t i = 0; i < originalRotations.size(); ++i)
        {
            Transform& target = *rotateTargets.at(i);
            // Covers a share of what remains, 2.5 * 0.02 = 0.05 in such a frame, so the return
            // slows as it nears the end.
            target.SetLocalRotation(
                Quaternion::Slerp(target.LocalRotation(), originalRotations[i], returnSpeed * Time::DeltaTime()));
        }
    delay += Time::DeltaTime();
}

} // namespace glimmets
