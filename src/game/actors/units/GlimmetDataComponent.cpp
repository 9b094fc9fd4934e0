/*
 * Maps a unit's class and role to two XML fields, both of them required.
 */
#include "game/actors/units/GlimmetDataComponent.h"

namespace glimmets
{

REGISTER_TYPE(GlimmetAttributeSet);
REGISTER_TYPE(GlimmetDataComponent);

void GlimmetAttributeSet::Map(const XmlFields& xml)
{
    xml.Required("class", type);
    xml.Required("role", role);
}

} // namespace glimmets
