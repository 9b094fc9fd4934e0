/*
 * Finds squads in the player's profile data by the name of their index, fills the recommended ones
 * and passes battle XP to their heroes. Access goes through GetSquad, which also tells the squad
 * its own index.
 */
#include "game/heroes/SquadManager.h"

#include "game/devtools/analytics/Reporting.h"
#include "game/heroes/GlimmetManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/publisher/AmbServer.h"

namespace glimmets
{

// Relies on the order of the enum: sizes one to four are the values 1 to 4, while Tutorial (0) and
// the PvP squads (5 and 6) fall outside.
bool SquadManager::IsIndexARecommendedSquadIndex(ESquadIndex index)
{
    return index >= GetFirstRecommendedSquadIndex() && index <= GetLastRecommendedSquadIndex();
}

std::shared_ptr<SquadProfileData> SquadManager::GetSquad(ESquadIndex squadIndex) const
{
    auto squad =
        NetworkManager::DataServer()->PlayerData().GetOrCreateProfileData<SquadProfileData>(EnumName(squadIndex));
    // The index is not written to the squad's XML, so it is set at each lookup. The squad needs it
    // to find its PvP snapshot and to know whether it is the tutorial squad.
    squad->SetSquadIndex(squadIndex);
    return squad;
}

std::shared_ptr<SquadProfileData> SquadManager::CreateSquad(ESquadIndex index)
{
    NetworkManager::DataServer()->PlayerData().CreateProfileData<SquadProfileData>(EnumName(index));
    return GetSquad(index);
}

ESquadIndex SquadManager::currentSquadID() const
{
    return static_cast<ESquadIndex>(Game::user()->currentSquad());
}

void SquadManager::SetCurrentSquadID(ESquadIndex squadIndex)
{
    Game::user()->SetCurrentSquad(static_cast<int>(squadIndex));
}

void SquadManager::TryAutoFillRecommendedSquad(ESquadIndex squadIndex)
{
    if (!IsIndexARecommendedSquadIndex(squadIndex))
        return;
    const std::shared_ptr<SquadProfileData> squad = GetSquad(squadIndex);
    if (squad->hasBeenEdited())
        return;
    // The enum value doubles as the team size: SizeThree is 3.
    const int size = static_cast<int>(squadIndex);
    if (squad->IsSquadEmpty() && size > 1)
        CopyFromSmallerSquad(*squad, size);
    for (const std::string& tag : GlimmetManager::Instance().GetOwnedHeroTags())
    {
        // The population is counted anew for each hero. A squad of size 3 with one copied hero
        // takes two more, then the rest are passed over.
        if (squad->GetSquadPopulation() < size && !squad->ContainsHero(tag))
            squad->TryAssignHeroInFirstUnusedSlot(tag);
    }
}

void SquadManager::CopyFromSmallerSquad(SquadProfileData& squad, int size) const
{
    // For size 4 this tries squads 3, 2 and 1, and last the tutorial squad at 0.
    for (int index = size - 1; index >= 0; --index)
    {
        const std::shared_ptr<SquadProfileData> smaller = GetSquad(static_cast<ESquadIndex>(index));
        if (smaller->IsSquadEmpty())
            continue;
        for (int slot = 0; slot < size; ++slot)
        {
            // The tutorial squad may hold a hero on trial.
            if (const std::string tag = smaller->GetHeroInSlot(slot); GlimmetManager::Instance().ContainsGlimmet(tag))
                squad.AssignHeroSlot(tag, slot);
        }
        return;
    }
}

void SquadManager::UpdateGlimmetXPAndLevel(ESquadIndex squadIndex, int xpAmount, const std::string& /*reason*/)
{
    GlimmetManager& heroes = GlimmetManager::Instance();
    // GetHeroes returns a list of its own, so the loop does not depend on the temporary squad
    // pointer.
    for (const std::string& tag : GetSquad(squadIndex)->GetHeroes())
    {
        const std::shared_ptr<GlimmetLevelProfileData> record = heroes.GetGlimmetLevelData(tag);
        // Read before the update, which changes this same record.
        const int oldLevel = record->Level();
        heroes.UpdateGlimmetXpAndLevel(tag, *record, xpAmount);
        if (record->Level() != oldLevel)
        {
            using namespace Reporting;
            Report("hero_level", {MenuZRVObject(), HeroStatsZRVObject(tag), PlayerStatsZRVObject()});
        }
    }
}

} // namespace glimmets
