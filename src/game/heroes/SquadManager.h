#pragma once

#include "game/foundation/Singleton.h"
#include "game/heroes/SquadProfileData.h"

namespace glimmets
{

/// Hands out the player's squads, fills those that the player has left alone, and shares out battle XP.
class SquadManager : public Singleton<SquadManager>
{
public:
    using ESquadIndex = glimmets::ESquadIndex;

    static constexpr int MAX_TEAM_SIZE = SquadProfileData::SlotCount;

    // The recommended squads are those of the four team sizes.
    static ESquadIndex GetRecommendedSquadIndex(int squadSize) { return static_cast<ESquadIndex>(squadSize); }
    static ESquadIndex GetFirstRecommendedSquadIndex() { return ESquadIndex::SizeOne; }
    static ESquadIndex GetLastRecommendedSquadIndex() { return ESquadIndex::SizeFour; }
    static bool IsIndexARecommendedSquadIndex(ESquadIndex index);

    /// Made when it is missing.
    std::shared_ptr<SquadProfileData> GetSquad(ESquadIndex squadIndex) const;
    std::shared_ptr<SquadProfileData> CreateSquad(ESquadIndex index);
    int GetSquadPopulation(ESquadIndex squadIndex) const { return GetSquad(squadIndex)->GetSquadPopulation(); }
    void CleanSquad(ESquadIndex squadIndex) { GetSquad(squadIndex)->ClearSquad(); }

    /// The squad of the next battle.
    ESquadIndex currentSquadID() const;
    void SetCurrentSquadID(ESquadIndex squadIndex);
    std::shared_ptr<SquadProfileData> currentSquad() const { return GetSquad(currentSquadID()); }
    bool IsSquadReady() const { return !currentSquad()->IsSquadEmpty(); }

    /// Fills a recommended squad that was never edited: from the nearest smaller squad, then with the other heroes.
    void TryAutoFillRecommendedSquad(ESquadIndex squadIndex);
    /// Every hero gets the whole amount.
    void UpdateGlimmetXPAndLevel(ESquadIndex squadIndex, int xpAmount, const std::string& reason);

    std::string recommendedElement;

private:
    void CopyFromSmallerSquad(SquadProfileData& squad, int size) const;
};

} // namespace glimmets
