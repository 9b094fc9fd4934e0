/*
 * Declares a state behaviour that holds two lists of bool parameters, one applied on entry and one
 * on exit. Neither list undoes the other: a flag set on entry stays set unless onExit names it
 * too.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace glimmets
{

// Sets flags of the animator when its state is entered and when it is left.
class KinetryStateTrigger : public StateBehaviour
{
public:
    enum class BooleanVal
    {
        // Has the value 0, so compare with the name; a cast to bool would turn the meaning round.
        True,
        False
    };

    struct Entry
    {
        static void Describe(Type<Entry>& type);

        std::string parameter;
        BooleanVal setToValue = BooleanVal::True;
    };

    static void Describe(Type<KinetryStateTrigger>& type);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override { Apply(animator, onEnter); }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override { Apply(animator, onExit); }

private:
    static void Apply(Animator& animator, const std::vector<Entry>& entries);

    std::vector<Entry> onEnter;
    std::vector<Entry> onExit;
};

ENUM_NAMES(KinetryStateTrigger::BooleanVal, True, False)

} // namespace glimmets
