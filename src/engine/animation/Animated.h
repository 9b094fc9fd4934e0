#pragma once

#include "engine/scene/Component.h"

namespace engine
{

// A component that is stepped in the animation phase of the frame, after the updates and routines.
class Animated : public Component
{
protected:
    // Poses come first, so that particles are born where their emitters are drawn.
    enum class Stage
    {
        Poses,
        Particles
    };

    explicit Animated(Stage stage) : stage(stage) {}

    // Has Animate called every frame, whether or not the object is active, until it returns false.
    void StartAnimating();
    virtual bool Animate() = 0;

private:
    friend class AnimationPhase;

    Stage stage;
    bool listed = false;
    bool restarted = false;
};

} // namespace engine
