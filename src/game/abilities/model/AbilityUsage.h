// How an ability is aimed: launched along a predicted path, or pointed at targets or a place.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class XmlFields;

// Not stored anywhere in an attribute set: UsageType derives it from which of the two data blocks
// is present, looking at launch data first.
enum class EAbilityUsageType
{
    None,
    Launch,
    SelectTarget
};

enum class AimingControllerType
{
    Jumper,
    LaserSightDefault,
    LaserSightSingleTarget,
    LaserSightFullRange,
    LaserSightStrafer,
    AbilityTarget,
    SpawnTarget
};
// Lists the enumerators a second time as text, so a new one has to be added in both places.
ENUM_NAMES(AimingControllerType, Jumper, LaserSightDefault, LaserSightSingleTarget, LaserSightFullRange,
           LaserSightStrafer, AbilityTarget, SpawnTarget)

enum class PathCalculatorType
{
    Flat,
    SmashThroughObstacle,
    Direct
};
ENUM_NAMES(PathCalculatorType, Flat, SmashThroughObstacle, Direct)

// Which of the AI's shot calculators plans an ability.
enum class ShotCalculatorType
{
    Smacker,
    ShooterDirect,
    JumperDirect,
    StationaryBlaster,
    StationaryMortar,
    StationaryAoE
};

struct AbilityLaunchData
{
    void Map(const XmlFields& xml);

    float range = 0;
    AimingControllerType aimingUI{};
    PathCalculatorType predictedPathCalculatorType{};
};

struct AbilityTargetingData
{
    enum class TargetTypes
    {
        SpecificEnemy,
        SpecificAlly,
        AOE,
        FullScreen,
        DeadHero
    };
    enum class RotationMode
    {
        FaceCamera,
        KeepOriginal
    };

    void Map(const XmlFields& xml);
    // A place is needed for an area, but also when the attacker moves, so even a SpecificEnemy
    // ability can use the locator.
    bool UsesLocator() const { return targetType == TargetTypes::AOE || doesAttackerMove; }
    // Zero stands for no limit, and it is the default, so a file that leaves out maxTargets gets
    // an unlimited ability.
    bool AreTargetsUnlimited() const { return maxTargets == 0; }

    // Empty braces give the enumerator with value 0, here SpecificEnemy, so reordering TargetTypes
    // would change the default.
    TargetTypes targetType{};
    bool doesAttackerMove = false;
    RotationMode rotation = RotationMode::FaceCamera;
    int maxTargets = 0;
    float maxRange = 0;
    bool canTargetSelf = false;
};
ENUM_NAMES(AbilityTargetingData::TargetTypes, SpecificEnemy, SpecificAlly, AOE, FullScreen, DeadHero)
ENUM_NAMES(AbilityTargetingData::RotationMode, FaceCamera, KeepOriginal)

} // namespace glimmets
