#pragma once

#include "engine/core/DateTime.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{

struct LeaderboardDTO
{
    static void Describe(Type<LeaderboardDTO>& type);

    std::string endTime;
};

/// Knows from a schedule file when the play-test's leaderboard closes.
class LeaderboardManager : public Singleton<LeaderboardManager>
{
public:
    static constexpr auto LeaderboardScheduleJson = "XML/Database/PlaytestLeaderboard/PlaytestSchedule.json";

    void Initialize() { SetEventStopTime(); }
    /// Keeps the present time when the schedule is missing or cannot be read.
    void SetEventStopTime();

    DateTime eventStopTime;
};

} // namespace glimmets
