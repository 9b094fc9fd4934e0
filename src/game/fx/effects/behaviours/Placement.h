#pragma once

#include "game/Prelude.h"

namespace glimmets
{

// Turns its object to face away from the arena's camera, so that a flat picture is seen from the front.
class Billboard : public Component
{
public:
    void Update() override;
};

// Spins its object about one of its own axes.
class RotateObject : public Component
{
public:
    static void Describe(Type<RotateObject>& type);

    void Update() override;

    float degreesPerSecond = 0;
    Vector3 rotationAxis = Vector3::up;
};

// Lets whoever plays an effect size one part of it.
class UniformlyScaleObject : public Component
{
public:
    static void Describe(Type<UniformlyScaleObject>& type);

    void SetScale(float scale) { scaleTarget->GetTransform().SetLocalScale(Vector3::one * scale); }

    Handle<SceneObject> scaleTarget;
};

// Holds its object at one height in the world, whatever its parent does.
class ConstrainToHeight : public Component
{
public:
    static void Describe(Type<ConstrainToHeight>& type);

    void Update() override { GetTransform().SetPosition(GetTransform().Position().WithY(height)); }

    float height = 0.03f;
};

} // namespace glimmets
