/*
 * Ties the fields of both aiming modes to their XML names, some of which differ from the members:
 * range is stored as maxRange, rotation as rotationMode and doesAttackerMove as attackerMoves.
 */
#include "game/abilities/model/AbilityUsage.h"

#include "game/data/actors/XmlFields.h"

namespace glimmets
{

void AbilityLaunchData::Map(const XmlFields& xml)
{
    xml.Required("maxRange", range);
    xml.Required("aimingUI", aimingUI);
    xml.Required("predictedPathCalculator", predictedPathCalculatorType);
}

void AbilityTargetingData::Map(const XmlFields& xml)
{
    xml.Required("targetType", targetType);
    xml.Optional("attackerMoves", doesAttackerMove);
    xml.Required("rotationMode", rotation);
    xml.Optional("maxTargets", maxTargets);
    xml.Optional("maxRange", maxRange);
    xml.Optional("canTargetSelf", canTargetSelf);
}

} // namespace glimmets
