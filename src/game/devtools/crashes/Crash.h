// Two actions that controls may offer for crashing the game on purpose. They are left empty on purpose: the cheat of
// PlatformCrash is the way to try the crash reporter.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class Crash : public Component
{
public:
    static void Describe(Type<Crash>& type);

    void DivideByZero() {}
    void GoingDeep(int /*stackCount*/) {}
};

} // namespace glimmets
