#pragma once

#include "game/profile/ProfileData.h"

namespace glimmets
{

/// The player's squads. A battle with N hero placements is fought with squad N. The names are saved keys.
enum class ESquadIndex
{
    /// For trying a hero out, who need not be owned.
    Tutorial,
    SizeOne,
    SizeTwo,
    SizeThree,
    SizeFour,
    PvPDefenders,
    PvPAttackers
};
ENUM_NAMES(ESquadIndex, Tutorial, SizeOne, SizeTwo, SizeThree, SizeFour, PvPDefenders, PvPAttackers)

/// One squad: four slots of hero tags, the first being the leader's; a free slot is empty. Its first read drops the
/// heroes that the player does not own.
class SquadProfileData : public XmlProfileData
{
public:
    static constexpr int SlotCount = 4;

    void SetSquadIndex(ESquadIndex index) { squadIndex = index; }
    /// A squad that has once lost a hero is no longer filled automatically.
    bool hasBeenEdited() const { return edited; }
    void MarkAsEdited() { edited = true; }

    std::string GetHeroInSlot(int slotIndex);
    std::string GetLeader() { return GetHeroInSlot(0); }
    /// Without the free slots.
    std::vector<std::string> GetHeroes();
    int GetSquadPopulation() { return static_cast<int>(GetHeroes().size()); }
    bool IsSquadEmpty() { return GetSquadPopulation() == 0; }
    bool IsSquadFull() { return GetSquadPopulation() == SlotCount; }
    bool ContainsHero(const std::string& heroTag);

    void AssignHeroSlot(const std::string& heroTag, int slotIndex);
    void TryAssignHeroInFirstUnusedSlot(const std::string& heroTag);
    void RemoveHeroFromSlot(int slotIndex);
    void ClearSquad();
    void ValidateSquad();

    void LoadFromXML(const XmlNode& node) override;
    XmlNode WriteToXML() override;

private:
    std::string& Slot(int slotIndex);

    std::array<std::string, SlotCount> heroes;
    bool edited = false;
    ESquadIndex squadIndex = ESquadIndex::Tutorial;
    bool squadValidated = false;
};

} // namespace glimmets
