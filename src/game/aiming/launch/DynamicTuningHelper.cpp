/*
 * Fills its fields from the combat settings once, on waking. The values are copies, so changing
 * them here leaves the database's settings as they were, and a later change there does not arrive
 * here.
 */
#include "game/aiming/launch/DynamicTuningHelper.h"

#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/data/Database.h"

namespace glimmets
{

REGISTER_TYPE(DynamicTuningHelper, Component);

void DynamicTuningHelper::AwakeDerived()
{
    const auto& settings = Database::Instance().GetItem<GlimmetCombatSettings>();
    UsePivotAiming = settings.inputTuning.usePivotAiming;
    AimingSensitivity = settings.inputTuning.aimingSensitivity;
    allowedAimPauseDuration = settings.inputTuning.offScreenPauseDuration;
    MinimumSpeed = settings.powerTuning.minimumSpeed;
    StandUpSpeedThreshold = settings.powerTuning.standModeThreshold;
    AllowedAimingAngle = settings.inputTuning.allowedAimingAngle;
}

} // namespace glimmets
