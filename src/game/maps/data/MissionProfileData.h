// The player's record of one mission tile, kept under the tile's id.
#pragma once

#include "game/battle/rules/StarStatus.h"
#include "game/profile/ProfileData.h"

namespace glimmets
{

struct MissionStats
{
    static void Describe(Type<MissionStats>& type);

    int Attempts = 0;
    int Wins = 0;
    int Losses = 0;
    int Surrenders = 0;
    std::optional<StarStatus> StarsEarned;
};

class MissionProfileData : public JsonProfileData<MissionStats>
{
public:
    int Attempts() const { return Data().Attempts; }
    int Wins() const { return Data().Wins; }
    int Losses() const { return Data().Losses; }
    int Surrenders() const { return Data().Surrenders; }
    /// No stars until some are earned.
    StarStatus GetStarStatus() const { return Data().StarsEarned.value_or(StarStatus::None); }

    void IncrementAttempts() { Increment(Data().Attempts); }
    void IncrementWins() { Increment(Data().Wins); }
    void IncrementLosses() { Increment(Data().Losses); }
    void IncrementSurrenders() { Increment(Data().Surrenders); }
    /// A star once earned stays earned.
    void EarnStars(const StarStatus& starsEarned);
    void EarnStars(bool star0, bool star1, bool star2) { EarnStars({star0, star1, star2}); }
    void ResetToZero();

private:
    MissionStats ConstructDefaultData() override { return {}; }
    void Increment(int& counter);
};

/// Lets a save that holds such records load; the game makes none.
class TowerEventMissionProfileData : public MissionProfileData
{
};

} // namespace glimmets
