/*
 * Answers which heroes the player owns from the inventory, and how far they have come from the
 * profile records. It keeps no copy of either, so each call sees the present state. The two are
 * separate: owning a hero does not make its records, and having a record does not mean that the
 * hero is owned.
 */
#include "game/heroes/GlimmetManager.h"

#include "game/data/Database.h"
#include "game/data/DefaultHeroSettings.h"
#include "game/items/gear/GearProfileData.h"
#include "game/publisher/AmbServer.h"

namespace glimmets
{

bool GlimmetManager::ContainsGlimmet(const std::string& heroTag) const
{
    // A hero is an inventory item named by prefix and tag, so X is looked up as HERO.X.
    return NetworkManager::DataServer()->Inventory().PlayerOwnsItem(VIRTUAL_ITEM_PREFIX + heroTag);
}

std::vector<std::string> GlimmetManager::GetOwnedHeroTags() const
{
    std::vector<std::string> tags;
    for (const VirtualItem& item : NetworkManager::DataServer()->Inventory().GetItemsByPrefix(VIRTUAL_ITEM_PREFIX))
        tags.push_back(item.id.substr(std::strlen(VIRTUAL_ITEM_PREFIX)));
    return tags;
}

void GlimmetManager::AddDefaultHeroes()
{
    for (const std::string& tag : Database::Instance().GetItem<DefaultHeroSettings>().DefaultHeroes())
        AddGlimmet(tag, false, "Starts with");
}

void GlimmetManager::AddGlimmet(const std::string& heroTag, bool /*hasShownIntro*/, const std::string& reason)
{
    // An owned hero's item is left as it is, which makes repeated calls harmless.
    if (!ContainsGlimmet(heroTag))
        NetworkManager::DataServer()->Inventory().SetAmount(VIRTUAL_ITEM_PREFIX + heroTag, 1, reason);
}

// The tag has to be that of the record's own hero, since the squads are updated by the tag and the
// XP goes to the record.
void GlimmetManager::UpdateGlimmetXpAndLevel(const std::string& actorTag, GlimmetLevelProfileData& levelData,
                                             int appliedXP)
{
    levelData.ApplyXp(actorTag, appliedXP);
}

// Asking creates the record if need be, so this is no test of ownership.
std::shared_ptr<GlimmetLevelProfileData> GlimmetManager::GetGlimmetLevelData(const std::string& tag) const
{
    return NetworkManager::DataServer()->PlayerData().GetOrCreateProfileData<GlimmetLevelProfileData>(tag);
}

std::shared_ptr<GlimmetGearProfileData> GlimmetManager::GetGlimmetGearProfileData(const std::string& tag) const
{
    return NetworkManager::DataServer()->PlayerData().GetOrCreateProfileData<GlimmetGearProfileData>(tag);
}

std::shared_ptr<GlimmetSkillsProfileData> GlimmetManager::GetGlimmetSkills(const std::string& tag) const
{
    return NetworkManager::DataServer()->PlayerData().GetOrCreateProfileData<GlimmetSkillsProfileData>(tag);
}

} // namespace glimmets
