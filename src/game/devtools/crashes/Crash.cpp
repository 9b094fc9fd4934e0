/*
 * Registers the component and describes DivideByZero by name, but not GoingDeep.
 */
#include "game/devtools/crashes/Crash.h"

namespace glimmets
{

REGISTER_TYPE(Crash, Component);

void Crash::Describe(Type<Crash>& type)
{
    type.Method("DivideByZero", &Crash::DivideByZero);
}

} // namespace glimmets
