/*
 * Small components that position, turn or size effect objects. Three of them rewrite their own
 * transform in Update, while UniformlyScaleObject acts only when SetScale is called.
 */
#include "game/fx/effects/behaviours/Placement.h"

#include "engine/render/Camera.h"
#include "game/ui/cameras/CameraManager.h"

namespace glimmets
{

REGISTER_TYPE(Billboard, Component);

void Billboard::Update()
{
    const auto camera =
        CameraManager::Exists() ? CameraManager::Instance().GetCameraByType(CameraTypes::Arena) : nullptr;
    // Without an arena camera the object keeps its last rotation.
    if (!camera)
        return;
    const Transform& eye = camera->GetTransform();
    // Looks at the eye's mirror image: with the object at (0, 0, 5) and the eye at the origin,
    // that is (0, 0, 10).
    GetTransform().LookAt(2 * GetTransform().Position() - eye.Position(), eye.Up());
}

REGISTER_TYPE(RotateObject, Component);

void RotateObject::Describe(Type<RotateObject>& type)
{
    type.Field("DegreesPerSecond", &RotateObject::degreesPerSecond);
    type.Field("RotationAxis", &RotateObject::rotationAxis);
}

void RotateObject::Update()
{
    // At 90 degrees per second, a frame of 0.02 seconds turns 1.8 degrees.
    const Quaternion turn = Quaternion::AngleAxis(degreesPerSecond * Time::DeltaTime(), rotationAxis);
    // Multiplying on the right turns about the object's own axis. Normalizing keeps rounding
    // errors from building up over many frames.
    GetTransform().SetLocalRotation((GetTransform().LocalRotation() * turn).Normalized());
}

REGISTER_TYPE(UniformlyScaleObject, Component);

void UniformlyScaleObject::Describe(Type<UniformlyScaleObject>& type)
{
    type.Field("scaleTarget", &UniformlyScaleObject::scaleTarget);
}

REGISTER_TYPE(ConstrainToHeight, Component);

void ConstrainToHeight::Describe(Type<ConstrainToHeight>& type)
{
    type.Field("_height", &ConstrainToHeight::height);
}

} // namespace glimmets
