// Ways for a developer to crash the game on purpose, to try the crash reporter. None of them crashes here: the
// platform has no crash of its own to offer, and the two actions of the controls are left empty on purpose.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

namespace PlatformCrash
{
/// Throws, since the platform gives no way to crash.
[[noreturn]] void DoCrash();
} // namespace PlatformCrash

class Crash : public Component
{
public:
    static void Describe(Type<Crash>& type);

    void DivideByZero() {}
    void GoingDeep(int /*stackCount*/) {}
};

} // namespace glimmets
