#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace glimmets
{

// Keeps the parameters of the animator beside it, triggers excepted, while the object is switched off.
class PreserveKinetryState : public Component
{
public:
    // A flag of this name comes back set, so that the controller can react to being restored.
    static constexpr auto onRestoreParamName = "OnRestore";

    void OnEnable() override;

private:
    struct Param
    {
        AnimatorParameter::Kind paramType;
        double value;
    };

    void Store();

    OrderedMap<std::string, Param> parameters;
    Handle<Animator> animator;
};

} // namespace glimmets
