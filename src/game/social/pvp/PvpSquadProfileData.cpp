/*
 * Keeps a copy of the defending heroes in the player's profile data, slot by slot. A hero's level,
 * stars, evolution, gear and skills are copied when the hero is assigned, so later progress shows
 * up only after UpdateHero has copied them again. Each change to the slots ends in MarkAsChanged.
 */
#include "game/social/pvp/PvpSquadProfileData.h"

#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/GlimmetSkillsProfileData.h"
#include "game/items/gear/GearProfileData.h"
#include "game/net/NetworkManager.h"
#include "game/profile/ProfileDataManager.h"
#include "game/publisher/AmbServer.h"

namespace glimmets
{

REGISTER_TYPE(PvpSquadProfileData, ProfileData);

void PvpSquadProfileData::AssignHeroSlot(const std::string& heroTag, int heroSlot)
{
    const GlimmetManager& heroes = GlimmetManager::Instance();
    const auto progress = heroes.GetGlimmetLevelData(heroTag);
    const auto skills = heroes.GetGlimmetSkills(heroTag)->GetUpgradedSkillLevels();
    // The whole slot is replaced, and at() throws for a slot outside the squad.
    Data().at(size_t(heroSlot)) =
        PvpSquadHeroData{heroTag,
                         progress->Level(),
                         progress->StarRating(),
                         progress->EvoLevel(),
                         heroes.GetGlimmetGearProfileData(heroTag)->EquippedGearVirtualItemIDArray(),
                         {skills.begin(), skills.end()}};
    MarkAsChanged();
}

void PvpSquadProfileData::RemoveHero(int heroSlot)
{
    Data().at(size_t(heroSlot)).reset();
    MarkAsChanged();
}

void PvpSquadProfileData::RemoveAllHeroes()
{
    // Puts back SlotCount empty slots; clearing the vector instead would make the at() calls above
    // throw.
    Data() = ConstructDefaultData();
    MarkAsChanged();
}

void PvpSquadProfileData::UpdateHero(const std::string& tag)
{
    // A hero outside the squad is skipped, as the index of -1 must not reach AssignHeroSlot, where
    // it would become a huge size_t.
    if (SquadContainsHero(tag))
        AssignHeroSlot(tag, FindHeroIndex(tag));
}

int PvpSquadProfileData::FindHeroIndex(const std::string& actorTag) const
{
    const auto found =
        std::ranges::find_if(Data(), [&](const auto& hero) { return hero && hero->actorTag == actorTag; });
    return found == Data().end() ? -1 : int(found - Data().begin());
}

std::shared_ptr<PvpSquadProfileData> PvpSquadProfileDataManager::GetSquad(ESquadIndex squadIndex)
{
    if (!DoesSquadHavePvpRepresentation(squadIndex))
        return nullptr;
    // The squad's enum name is the key of its record, so renaming the enumerator would look up
    // another one.
    return NetworkManager::DataServer()->PlayerData().GetOrCreateProfileData<PvpSquadProfileData>(EnumName(squadIndex));
}

void PvpSquadProfileDataManager::UpdateHeroForPvpSquads(const std::string& heroTag)
{
    GetSquad(ESquadIndex::PvPDefenders)->UpdateHero(heroTag);
}

} // namespace glimmets
