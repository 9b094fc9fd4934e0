/*
 * Links the four settings of a close-up to their XML names, which match the members except for
 * bgRotation.
 */
#include "game/abilities/model/GlamourShotData.h"

#include "game/data/actors/XmlFields.h"

namespace glimmets
{

void GlamourShotData::Map(const XmlFields& xml)
{
    xml.Required("zoomedInDistanceFromCamera", zoomedInDistanceFromCamera);
    xml.Required("bgRotation", backgroundRotation);
    xml.Required("textRotation", textRotation);
    xml.Required("gradientSpriteName", gradientSpriteName);
}

} // namespace glimmets
