/*
 * Describes the entries to the type system and writes them to the animator as bools.
 */
#include "game/fx/animation/KinetryStateTrigger.h"

namespace glimmets
{

REGISTER_TYPE(KinetryStateTrigger);

void KinetryStateTrigger::Entry::Describe(Type<Entry>& type)
{
    type.Field("Parameter", &Entry::parameter);
    type.Field("SetToValue", &Entry::setToValue);
}

void KinetryStateTrigger::Describe(Type<KinetryStateTrigger>& type)
{
    type.Field("onEnter", &KinetryStateTrigger::onEnter);
    type.Field("onExit", &KinetryStateTrigger::onExit);
}

void KinetryStateTrigger::Apply(Animator& animator, const std::vector<Entry>& entries)
{
    // Entries apply in list order, so the last one wins when a parameter is listed twice. Entries
    // without a parameter name are skipped.
    for (const Entry& entry : entries)
        if (!entry.parameter.empty())
            animator.SetBool(entry.parameter, entry.setToValue == BooleanVal::True);
}

} // namespace glimmets
