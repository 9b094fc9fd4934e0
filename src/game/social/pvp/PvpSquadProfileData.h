// The saved snapshot of the squad that defends the player on the ladder while they are away.
#pragma once

#include "game/heroes/SquadProfileData.h"
#include "game/social/pvp/PvpRecords.h"

namespace glimmets
{

class PvpSquadProfileData : public JsonProfileData<PvpSquad>
{
public:
    /// Takes the snapshot from the hero's present records.
    void AssignHeroSlot(const std::string& heroTag, int heroSlot);
    void RemoveHero(int heroSlot);
    void RemoveAllHeroes();
    void UpdateHero(const std::string& tag);
    /// -1 when it is not in the squad.
    int FindHeroIndex(const std::string& actorTag) const;
    bool SquadContainsHero(const std::string& actorTag) const { return FindHeroIndex(actorTag) >= 0; }

private:
    PvpSquad ConstructDefaultData() override { return PvpSquad(SquadProfileData::SlotCount); }
};

namespace PvpSquadProfileDataManager
{
inline bool DoesSquadHavePvpRepresentation(ESquadIndex squadIndex)
{
    return squadIndex == ESquadIndex::PvPDefenders;
}

/// Null for a squad that has no snapshot.
std::shared_ptr<PvpSquadProfileData> GetSquad(ESquadIndex squadIndex);
void UpdateHeroForPvpSquads(const std::string& heroTag);
} // namespace PvpSquadProfileDataManager

} // namespace glimmets
