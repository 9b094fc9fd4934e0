#pragma once

#include "game/actors/units/ProgressDataComponents.h"
#include "game/profile/ProfileData.h"

namespace glimmets
{

struct LevelData
{
    static void Describe(Type<LevelData>& type);

    /// How far into the level the hero is, from 0 to below 1.
    float xp = 0;
    int level = 0;
    int starRating = 1;
    int evoLevel = 1;
};

/// One hero's level, stars and evolution. The game raises the level; only the server raises the other two, by
/// replacing the record.
class GlimmetLevelProfileData : public JsonProfileData<LevelData>, public IHeroProgress
{
public:
    static constexpr int MaxStarRating = 5;
    static constexpr int MaxEvolutionLevel = 5;

    struct LevelupResults
    {
        int newLevel = 0;
        int newXp = 0;
        /// What lies beyond the highest level.
        int wastedXP = 0;
    };

    static bool CanProgressToLevel(int newLevel);
    static LevelupResults PredictLevelupResults(int currentLevel, int currentXp, int addedXp);

    /// Counts from 0.
    int Level() const override { return Data().level; }
    int DisplayLevel() const { return Level() + 1; }
    int StarRating() const override { return Data().starRating; }
    int EvoLevel() const override { return Data().evoLevel; }
    /// The total since level 0.
    int Xp() const;
    /// Changes only what `Xp` answers, not what is saved.
    void SetXp(int value) { totalXp = value; }

    bool IsAtMaxLevel() const { return !CanProgressToNextLevel(); }
    bool CanProgressToNextLevel() const { return CanProgressToLevel(Level() + 1); }
    /// The whole span of the current level; the largest int at the highest.
    int GetXpReqForLevelUp() const;
    void ApplyXp(const std::string& actorTag, int gainedXp);

private:
    LevelData ConstructDefaultData() override { return {}; }

    std::optional<int> totalXp;
};

} // namespace glimmets
