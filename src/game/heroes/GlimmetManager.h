#pragma once

#include "game/foundation/Singleton.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetSkillsProfileData.h"

namespace glimmets
{

class GlimmetGearProfileData;

/// The way to the player's heroes, by actor tag: which are owned, and the records of their progress.
class GlimmetManager : public Singleton<GlimmetManager>
{
public:
    static constexpr const char* VIRTUAL_ITEM_PREFIX = "HERO.";

    bool ContainsGlimmet(const std::string& heroTag) const;
    // These two go by the inventory's hero items, whatever their amounts. The tags are sorted.
    int GetGlimmetCount() const { return static_cast<int>(GetOwnedHeroTags().size()); }
    std::vector<std::string> GetOwnedHeroTags() const;

    /// Grants those of the starting heroes that the player lacks.
    void AddDefaultHeroes();
    void AddGlimmet(const std::string& heroTag, bool hasShownIntro, const std::string& reason);
    void UpdateGlimmetXpAndLevel(const std::string& actorTag, GlimmetLevelProfileData& levelData, int appliedXP);

    // A missing record is made. An upgrade replaces the record, so fetch it again afterwards.
    std::shared_ptr<GlimmetLevelProfileData> GetGlimmetLevelData(const std::string& tag) const;
    std::shared_ptr<GlimmetSkillsProfileData> GetGlimmetSkills(const std::string& tag) const;
    std::shared_ptr<GlimmetGearProfileData> GetGlimmetGearProfileData(const std::string& tag) const;
};

} // namespace glimmets
