/*
 * Fills the battle's tuning from the settings item's key and value pairs, and turns a distance
 * into a damage factor. Reading copies each value into a plain field, so users of the settings
 * need no lookup by name. Some values are changed on the way: two are clamped to a range, and one
 * is derived from another.
 */
#include "game/battle/model/GlimmetCombatSettings.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(GlimmetCombatSettings, "Data/Database/XML/GlimmetCombatSettings.xml");

// The strings are the keys of the data and need not match the fields: StandModeThreshold fills
// standModeThreshold, for one. A renamed field therefore leaves its key as it is, while a new
// setting needs a field, a line here and an entry in the data.
void GlimmetCombatSettings::ReadSettings()
{
    rangeEffectivenessTuning.standardRangeEffectiveness = GetByKey<PolynomialValue>("standardRangeEffectiveness");
    rangeEffectivenessTuning.activeAbilityRangeEffectiveness =
        GetByKey<PolynomialValue>("activeAbilityRangeEffectiveness");

    stageTransitionTuning.arenaIntroTeleportDelay = GetByKey<float>("arenaIntroTeleportDelay");
    stageTransitionTuning.arenaIntroTeleportAnimDelay = GetByKey<float>("arenaIntroTeleportAnimDelay");
    stageTransitionTuning.arenaIntroMessageDelay = GetByKey<float>("arenaIntroMessageDelay");
    stageTransitionTuning.stageTransitionTeleportDelay = GetByKey<float>("stageTransitionTeleportDelay");
    stageTransitionTuning.stageTransitionTeleportAnimDelay = GetByKey<float>("stageTransitionTeleportAnimDelay");
    stageTransitionTuning.stageTransitionMessageDelay = GetByKey<float>("stageTransitionMessageDelay");
    stageTransitionTuning.healthRegenPercentage = GetByKey<float>("healthRegenPercentage");
    stageTransitionTuning.durationCheer = GetByKey<float>("durationCheer");
    stageTransitionTuning.durationTransitionOut = GetByKey<float>("durationTransitionOut");
    stageTransitionTuning.durationMoveCamera = GetByKey<float>("durationMoveCamera");
    stageTransitionTuning.bossTeleportInDelay = GetByKey<float>("bossTeleportInDelay");

    inputTuning.maxDragDistance = GetByKey<float>("maxDragDistance");
    inputTuning.maxAoeDragDistance = GetByKey<float>("maxAoeDragDistance");
    inputTuning.pullbackThreshold = GetByKey<float>("pullbackThreshold");
    inputTuning.startingDistance = GetByKey<float>("startingDistance");
    inputTuning.maxAimingAngle = GetByKey<float>("maxAimingAngle");
    inputTuning.screenWidthEdgePercent = GetByKey<float>("screenWidthEdgePercent");
    inputTuning.screenHeightEdgePercent = GetByKey<float>("screenHeightEdgePercent");
    inputTuning.offScreenPauseDuration = GetByKey<float>("offScreenPauseDuration");
    inputTuning.heroAimRotationSpeed = GetByKey<float>("heroAimRotationSpeed");
    inputTuning.allowedAimingAngle = GetByKey<float>("allowedAimingAngle");
    // Derived, not read, so it has to follow the line that reads the threshold. It allows
    // comparison with a squared drag length without taking a root: a threshold of 0.2 gives 0.04.
    inputTuning.pullbackThresholdSquared = inputTuning.pullbackThreshold * inputTuning.pullbackThreshold;
    inputTuning.powerSensitivityRampFunction = GetByKey<PolynomialValue>("powerSensitivityRampFunction");
    inputTuning.aimingSensitivity = GetByKey<PolynomialValue>("aimingSensitivity");
    inputTuning.usePivotAiming = GetByKey<bool>("usePivotAiming");

    powerTuning.MIN_POWER = GetByKey<float>("MIN_POWER");
    powerTuning.GLOBAL_PHYSICS_DRAG = GetByKey<float>("GLOBAL_PHYSICS_DRAG");
    // Values outside the range are pulled to its nearer end without notice: 45 becomes 30, and -5
    // becomes 0.
    powerTuning.standModeThreshold = std::clamp(GetByKey<float>("StandModeThreshold"), 0.0f, 30.0f);
    // The lower bound keeps the speed above zero: an entry of 0 is read as 1.
    powerTuning.aiWindupSpeed = std::clamp(GetByKey<float>("AIWindupSpeed"), 1.0f, 100.0f);
    powerTuning.minimumSpeed = GetByKey<float>("MinimumSpeed");

    abilityRelocationDelay = GetByKey<float>("abilityRelocationDelay");
    passivePlay.isPassivePlayAlwaysAvailable = GetByKey<bool>("IsPassivePlayAlwaysAvailable");
    passivePlay.passivePlayUnlockRulesetName = GetByKey<std::string>("PassivePlayUnlockRuleset");
}

// Evaluates the mode's polynomial at the distance. The result is returned as it comes, with no
// limit applied here, so the curves in the data must themselves stay sensible over the distances
// in use.
float GlimmetCombatSettings::RangeEffectivenessSettings::GetRangeEffectivenessMultiplier(Mode mode,
                                                                                         float distance) const
{
    if (mode == Mode::Standard)
        return standardRangeEffectiveness.GetValue(distance);
    // A mode that is neither of the two gives 1, which leaves a product unchanged.
    return mode == Mode::ActiveAbility ? activeAbilityRangeEffectiveness.GetValue(distance) : 1;
}

} // namespace glimmets
