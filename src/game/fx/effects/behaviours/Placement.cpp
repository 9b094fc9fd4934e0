#include "game/fx/effects/behaviours/Placement.h"

#include "engine/render/Camera.h"

namespace glimmets
{

REGISTER_TYPE(Billboard, Component);

void Billboard::Update()
{
    // TODO(wire): take the camera of type "ARENA_CAMERA" from CameraManager
    const Camera* camera = Camera::ForLayer(GetObject().Layer());
    if (!camera)
        return;
    const Transform& eye = camera->GetTransform();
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
    const Quaternion turn = Quaternion::AngleAxis(degreesPerSecond * Time::DeltaTime(), rotationAxis);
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
