#pragma once

#include "engine/widgets/touch/TouchReceiver.h"
#include "game/Prelude.h"

namespace glimmets
{

// Lets the player turn models by dragging sideways; left alone, they swing back.
class RotateObjectOnDrag : public Component, public TouchReceiver
{
public:
    static void Describe(Type<RotateObjectOnDrag>& type);

    void Start() override;
    void Update() override;
    void OnDrag(Vector2 delta) override;

    std::vector<Handle<Transform>> rotateTargets;
    float speed = 100;
    bool returnToDefaultAfterDrag = true;
    float delayDuration = 0.25f;
    float returnSpeed = 2.5f;

private:
    std::vector<Quaternion> originalRotations;
    // Seconds since the last drag.
    float delay = 0;
};

} // namespace glimmets
