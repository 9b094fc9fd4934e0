// Copies of an actor's state at one moment, to report or compare after it has changed.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class AbilityInventoryDataComponent;
class Actor;
class HealthDataComponent;
class ShieldDataComponent;

struct HealthSnapshot
{
    HealthSnapshot() = default;
    HealthSnapshot(const HealthDataComponent& healthData, const ShieldDataComponent& shieldData);

    float HealthPoints = 0;
    float ShieldPoints = 0;
};

// Turns left, or -1 for an empty slot.
struct CooldownSnapshot
{
    CooldownSnapshot() = default;
    explicit CooldownSnapshot(const AbilityInventoryDataComponent& abilityInventoryData);

    int PrimaryTriggeredAbilityCooldown = -1;
    int SecondaryTriggeredAbilityCooldown = -1;
};

struct PositionSnapshot
{
    explicit PositionSnapshot(const Actor& actor);

    Vector3 Position;
};

struct AIActorSnapshot
{
    explicit AIActorSnapshot(const Actor& actor);

    std::string Tag;
    HealthSnapshot Health;
    CooldownSnapshot Cooldowns;
    int Level;
    // These two are 0 for an actor that has none.
    int StarRating = 0;
    int Evo = 0;
};

} // namespace glimmets
