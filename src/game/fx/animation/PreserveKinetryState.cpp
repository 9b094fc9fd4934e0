/*
 * Copies the animator's parameters when it announces a reset and writes them back the next time
 * this component is enabled.
 */
#include "game/fx/animation/PreserveKinetryState.h"

namespace glimmets
{

using Kind = AnimatorParameter::Kind;

REGISTER_TYPE(PreserveKinetryState, Component);

void PreserveKinetryState::OnEnable()
{
    // The first enable only finds the animator and subscribes, as there is nothing to restore yet.
    if (!animator)
    {
        animator = GetComponent<Animator>();
        // The animator may be disabled first, so the own disable hook would come too late to read it.
        if (animator)
            animator->aboutToReset += {this, &PreserveKinetryState::Store};
        return;
    }
    for (const auto& [name, param] : parameters)
    {
        // The loop covers stored names only, so the flag is set only if the animator has such a
        // parameter.
        if (name == onRestoreParamName)
            animator->SetBool(name, true);
        else if (param.paramType == Kind::Float)
            animator->SetFloat(name, static_cast<float>(param.value));
        else
            animator->SetInteger(name, static_cast<int>(param.value));
    }
}

void PreserveKinetryState::Store()
{
    for (const AnimatorParameter& parameter : animator->Parameters())
    {
        // Bools and integers share the integer calls, and a double holds any int exactly. Triggers
        // are left out.
        if (parameter.kind == Kind::Float)
            parameters[parameter.name] = {parameter.kind, animator->GetFloat(parameter.name)};
        else if (parameter.kind != Kind::Trigger)
            parameters[parameter.name] = {parameter.kind, static_cast<double>(animator->GetInteger(parameter.name))};
    }
}

} // namespace glimmets
