#include "game/devtools/crashes/Crash.h"

namespace glimmets
{

REGISTER_TYPE(Crash, Component);

void PlatformCrash::DoCrash()
{
    throw NotSupportedError("Unimplemented DoCrash");
}

void Crash::Describe(Type<Crash>& type)
{
    type.Method("DivideByZero", &Crash::DivideByZero);
}

} // namespace glimmets
