#pragma once

#include "game/social/events/GuildEventRecords.h"

namespace glimmets
{

/// One appearance of the boss. The guild's points wear down its levels one after another, and the last level repeats.
class BossMobEncounter
{
public:
    /// Throws for a tier without levels, or with a level that has no hit points.
    BossMobEncounter(BossMobEncounterDTO dto, BossMobTier tier);

    int EncounterID() const { return dto.encounterID; }
    int Points() const { return dto.points; }
    int CurrentHP() const { return currentHP; }
    int MaxHP() const { return maxHP; }
    /// From 0.
    int Level() const { return level; }
    DateTime StartTime() const { return startTime; }
    DateTime EndTime() const { return endTime; }

    void TakeDamage(int damage);
    void UpdateDTO(const BossMobEncounterDTO& update);

private:
    void CalculateStats();

    BossMobEncounterDTO dto;
    BossMobTier tier;
    int currentHP = 0;
    int maxHP = 0;
    int level = 0;
    DateTime startTime;
    DateTime endTime;
};

/// The boss of a guild event, which comes and goes by a schedule.
class BossMob
{
public:
    using Encounter = std::shared_ptr<BossMobEncounter>;

    explicit BossMob(const BossMobDTO& dto);

    const std::vector<Encounter>& Encounters() const { return encounters; }
    // Null when there is none.
    Encounter GetCurrentEncounter() const;
    Encounter GetNextEncounter() const;

    /// An update for an unknown encounter is ignored.
    void UpdateBossMob(const BossMobEncounterDTO& update);

private:
    std::vector<Encounter> encounters;
};

} // namespace glimmets
