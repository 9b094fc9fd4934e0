// Battle tuning: how a drag becomes power, how launches slow down, the pace of intros and stage transitions.
// Times are in seconds, angles in degrees, and drag distances in fractions of the screen's width.
#pragma once

#include "game/data/BasicSettingsDatabaseItem.h"
#include "game/foundation/FormulaValue.h"

namespace glimmets
{

class GlimmetCombatSettings : public BasicSettingsDatabaseItem
{
public:
    struct RangeEffectivenessSettings
    {
        enum class Mode
        {
            Standard,
            ActiveAbility
        };

        // The damage factor of a shot that has travelled that far.
        float GetRangeEffectivenessMultiplier(Mode mode, float distance) const;

        PolynomialValue standardRangeEffectiveness;
        PolynomialValue activeAbilityRangeEffectiveness;
    };

    struct StageTransitionSettings
    {
        float arenaIntroTeleportDelay = 0;
        float arenaIntroTeleportAnimDelay = 0;
        float arenaIntroMessageDelay = 0;
        float stageTransitionTeleportDelay = 0;
        float stageTransitionTeleportAnimDelay = 0;
        float stageTransitionMessageDelay = 0;
        float healthRegenPercentage = 0;
        float durationCheer = 0;
        float durationTransitionOut = 0;
        float durationMoveCamera = 0;
        float bossTeleportInDelay = 0;
    };

    struct InputTuning
    {
        PolynomialValue powerSensitivityRampFunction;
        PolynomialValue aimingSensitivity;
        bool usePivotAiming = false;
        float maxDragDistance = 0;
        float maxAoeDragDistance = 0;
        float pullbackThreshold = 0;
        float startingDistance = 0;
        float maxAimingAngle = 0;
        float screenWidthEdgePercent = 0;
        float screenHeightEdgePercent = 0;
        float offScreenPauseDuration = 0;
        float heroAimRotationSpeed = 0;
        float allowedAimingAngle = 0;
        float pullbackThresholdSquared = 0;
    };

    struct PowerTuning
    {
        float MIN_POWER = 0;
        float GLOBAL_PHYSICS_DRAG = 0;
        float standModeThreshold = 0;
        float aiWindupSpeed = 0;
        float minimumSpeed = 0;
    };

    struct PassivePlay
    {
        bool isPassivePlayAlwaysAvailable = false;
        std::string passivePlayUnlockRulesetName;
    };

    RangeEffectivenessSettings rangeEffectivenessTuning;
    StageTransitionSettings stageTransitionTuning;
    InputTuning inputTuning;
    PowerTuning powerTuning;
    PassivePlay passivePlay;
    // How long an actor stays unseen on its way to where its ability is used.
    float abilityRelocationDelay = 0;

private:
    void ReadSettings() override;
};

} // namespace glimmets
