/*
 * Converts between the two ways a hero's progress is told: the record holds a level and a fraction
 * of that level, while callers reckon in total XP. The XP table links the two. ApplyXp predicts
 * the outcome first, then writes the total, level and fraction together so that they agree, and
 * only then tells others.
 */
#include "game/heroes/GlimmetLevelProfileData.h"

#include "game/data/Database.h"
#include "game/heroes/tables/XPLevelTableDatabaseItem.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/social/pvp/PvpSquadProfileData.h"

namespace glimmets
{

namespace
{

const XPLevelTableDatabaseItem& Table()
{
    return Database::Instance().GetItem<XPLevelTableDatabaseItem>();
}

} // namespace

REGISTER_TYPE(GlimmetLevelProfileData, ProfileData);

void LevelData::Describe(Type<LevelData>& type)
{
    type.Field("xp", &LevelData::xp);
    type.Field("level", &LevelData::level);
    type.Field("starRating", &LevelData::starRating);
    type.Field("evoLevel", &LevelData::evoLevel);
}

bool GlimmetLevelProfileData::CanProgressToLevel(int newLevel)
{
    // The highest level itself can still be reached.
    return newLevel <= Table().MaxLevel();
}

GlimmetLevelProfileData::LevelupResults GlimmetLevelProfileData::PredictLevelupResults(int currentLevel, int currentXp,
                                                                                       int addedXp)
{
    LevelupResults results{currentLevel, currentXp};
    // Each turn fills one level at most. With 100 XP missing, 250 added and 200 needed for the
    // level after, the steps are 100 and 150: one level gained, with 50 still missing. What is
    // left at the highest level is counted as wasted and not added to newXp.
    while (addedXp > 0 && CanProgressToLevel(results.newLevel + 1))
    {
        const int needed = Table().GetXpUntilNextLevel(results.newLevel, results.newXp);
        const int step = std::min(needed, addedXp);
        // Filling a level exactly already raises it.
        if (step == needed)
            ++results.newLevel;
        results.newXp += step;
        addedXp -= step;
    }
    results.wastedXP = std::max(addedXp, 0);
    return results;
}

int GlimmetLevelProfileData::Xp() const
{
    // A total that was set or applied is exact; otherwise it is worked out from the saved
    // fraction.
    if (totalXp)
        return *totalXp;
    const int span = Table().GetXpUntilNextLevel(Level());
    const auto intoLevel = static_cast<int>(std::lround(Data().xp * static_cast<float>(span)));
    // Rounding must not carry the hero into the next level: with a span of 200, a fraction of
    // 0.999 rounds to 200 and is held at 199. A span of 0 adds nothing.
    return Table().GetXpRequirementForLevel(Level()) + std::clamp(intoLevel, 0, std::max(span - 1, 0));
}

int GlimmetLevelProfileData::GetXpReqForLevelUp() const
{
    return IsAtMaxLevel() ? std::numeric_limits<int>::max() : Table().GetXpUntilNextLevel(Level());
}

void GlimmetLevelProfileData::ApplyXp([[maybe_unused]] const std::string& actorTag, int gainedXp)
{
    // Both are read before any write, because Xp depends on the level and on totalXp.
    const int oldLevel = Level();
    const int oldXp = Xp();
    const LevelupResults results = PredictLevelupResults(oldLevel, oldXp, gainedXp);
    totalXp = results.newXp;
    Data().level = results.newLevel;
    Data().xp = Table().GetLevelProgress(results.newLevel, results.newXp);
    if (results.newXp != oldXp || results.newLevel != oldLevel)
        MarkAsChanged();
    // Called after the record is written, so whoever it reaches reads the new level.
    if (results.newLevel != oldLevel)
        Game::user()->TryHeroLevelChangeDelegate();
    // Runs even when the XP changed nothing.
    PvpSquadProfileDataManager::UpdateHeroForPvpSquads(actorTag);
}

} // namespace glimmets
