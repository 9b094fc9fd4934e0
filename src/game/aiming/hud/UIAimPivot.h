// Marks where the finger went down, and in anchored aiming the fixed line with the bounds at which a shot is cancelled.
#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace glimmets
{

class UIAimPivot : public Component
{
public:
    static void Describe(Type<UIAimPivot>& type);

    // In pixels.
    void SetPivotPosition(Vector3 touchPosition);
    void SetAnchorDirection(Vector3 anchorDirection);
    void SetPower(float power);
    void Release();

private:
    void OnEnable() override { Release(); }

    Handle<Animator> animator;
    Handle<Transform> threshold;
    Handle<Transform> cancelLineLeft;
    Handle<Transform> cancelLineRight;
    Handle<Transform> cancelGlowLeft;
    Handle<Transform> cancelGlowRight;
    Handle<Transform> visualization;
};

} // namespace glimmets
