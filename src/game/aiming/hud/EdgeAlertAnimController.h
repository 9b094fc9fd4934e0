// Warns that the finger has reached the edge of the screen, where aiming pauses.
#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace glimmets
{

class EdgeAlertAnimController : public Component
{
public:
    static void Describe(Type<EdgeAlertAnimController>& type);

    void SetTouchIsOnEdge(bool value) { animator->SetBool("EdgeAlert", value); }

private:
    Handle<Animator> animator;
};

} // namespace glimmets
