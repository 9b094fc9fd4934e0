/*
 * Works out a boss's level and remaining hit points from the total damage dealt to it.
 * `TakeDamage` adds to that total and an update replaces it; both end in `CalculateStats`, which
 * derives the rest afresh. `BossMob` keeps the encounters in the order they came and picks one by
 * time or by index.
 */
#include "game/social/events/BossMob.h"

#include "game/net/boot/Game.h"

namespace glimmets
{

BossMobEncounter::BossMobEncounter(BossMobEncounterDTO record, BossMobTier levels)
    : dto(std::move(record)), tier(std::move(levels)), startTime(ParseEventTime(dto.startTime)),
      endTime(ParseEventTime(dto.endTime))
{
    // `CalculateStats` divides by the last threshold, so there must be one and it must not be
    // zero.
    if (tier.levels.empty() || std::ranges::any_of(tier.levels, [](const auto& each) { return each.threshold <= 0; }))
        throw ArgumentError(fmt::format("Boss tier {} needs levels, each with hit points", tier.tierID));
    CalculateStats();
}

void BossMobEncounter::TakeDamage(int damage)
{
    dto.points += damage;
    CalculateStats();
}

void BossMobEncounter::UpdateDTO(const BossMobEncounterDTO& update)
{
    dto.points = update.points;
    dto.tier = update.tier;
    CalculateStats();
}

void BossMobEncounter::CalculateStats()
{
    int points = dto.points;
    for (level = 0; level < std::ssize(tier.levels); ++level)
    {
        maxHP = tier.levels[level].threshold;
        if (points < maxHP)
        {
            currentHP = maxHP - points;
            return;
        }
        points -= maxHP;
    }
    // Past the listed levels the last threshold repeats. With thresholds 100 and 200 and 350
    // points, the loop leaves 50 points and `level` at 2, so the level is 2 + 50 / 200 - 1 = 1,
    // with 200 - 50 = 150 hit points.
    level += points / maxHP - 1;
    currentHP = maxHP - points % maxHP;
}

BossMob::BossMob(const BossMobDTO& dto)
{
    for (const BossMobEncounterDTO& encounter : dto.encounters)
        encounters.push_back(std::make_shared<BossMobEncounter>(encounter, dto.tiers.at(encounter.tier)));
}

BossMob::Encounter BossMob::GetCurrentEncounter() const
{
    const DateTime now = Game::GetNow();
    // Both ends are exclusive: at the exact start time an encounter is not yet current, nor is it
    // still the next one.
    const auto found = std::ranges::find_if(
        encounters, [now](const Encounter& each) { return each->StartTime() < now && now < each->EndTime(); });
    return found == encounters.end() ? nullptr : *found;
}

BossMob::Encounter BossMob::GetNextEncounter() const
{
    const DateTime now = Game::GetNow();
    // Takes the first match in list order, which is the soonest only if the list is sorted by
    // start time.
    const auto found =
        std::ranges::find_if(encounters, [now](const Encounter& each) { return each->StartTime() > now; });
    return found == encounters.end() ? nullptr : *found;
}

void BossMob::UpdateBossMob(const BossMobEncounterDTO& update)
{
    // The ID serves as an index into the list, and an update outside it is ignored.
    if (update.encounterID >= 0 && update.encounterID < std::ssize(encounters))
        encounters[update.encounterID]->UpdateDTO(update);
}

} // namespace glimmets
