// A player's progress in pachinko. Each of their heroes can be dropped once a day.
#include "server/accounts/Account.h"
#include "server/core/Context.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"

#include <algorithm>

namespace server
{

namespace
{
constexpr int PointsPerLevel = 100;
constexpr int MostPointsOfAHero = 1000;
constexpr int CoinsPerLevel = 100;
constexpr Timestamp Day = 24 * 60 * 60 * 1000;

const Schema schema{R"(CREATE TABLE IF NOT EXISTS pachinko (
    account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    day INTEGER NOT NULL, used_heroes INTEGER NOT NULL, levels INTEGER NOT NULL, score INTEGER NOT NULL))"};

// An account's standing as of today, read on construction. Changes stay in memory until
// SubmitScores writes them back, and an account with no row starts from zeros.
struct Progress
{
    // The time is in milliseconds, so the whole division gives a day number that stays the same
    // until the next midnight UTC.
    explicit Progress(const Call& call) : today(call.context.Now() / Day)
    {
        const auto row = call.db.First("SELECT day, used_heroes, levels, score FROM pachinko WHERE account_id = ?",
                                       call.account.Id());
        if (!row)
            return;
        // The count of used heroes holds only for the day it was stored with; levels and score
        // carry over from day to day.
        usedHeroes = row->at(0).Int64() == today ? row->at(1).Int() : 0;
        levels = row->at(2).Int();
        score = row->at(3).Int();
    }

    int64_t today;
    int usedHeroes = 0;
    int levels = 0;
    int score = 0;
};

Json GetProgress(Call& call)
{
    const Progress progress(call);
    return Json::Object{{"usedHeroCount", progress.usedHeroes},
                        {"completedLevelCount", progress.levels},
                        {"currentScore", progress.score},
                        {"pointsRequiredToCompleteLevel", PointsPerLevel}};
}

Json SubmitScores(Call& call)
{
    const Json request = call.Body();
    // Counts entries, not amounts: a hero held with amount 3 still gives one play.
    const auto heroes = std::ranges::count_if(
        call.account.Items(), [](const Item& item) { return item.id.starts_with("HERO.") && item.amount > 0; });
    Progress progress(call);
    // Each owned hero plays once a day; what a list names past them counts for nothing and is not looked at.
    for (const Json& score : request.At("scores").AsArray())
    {
        if (progress.usedHeroes >= heroes)
            break;
        ++progress.usedHeroes;
        // Each reported score is held between 0 and 1000, so -5 adds 0 and 5000 adds 1000.
        progress.score += std::clamp(score.AsInt(), 0, MostPointsOfAHero);
    }
    // One request completes one level at most, and points past 100 are dropped: a stored 60 with
    // scores of 30 and 25 makes 115, which completes the level and leaves 0.
    const bool isComplete = progress.score >= PointsPerLevel;
    Json rewards = Json::Array();
    if (isComplete)
    {
        ++progress.levels;
        progress.score = 0;
        call.account.Add("INVENTORY.CURRENCY", CoinsPerLevel);
        rewards.Append(Json::Object{{"id", "INVENTORY.CURRENCY"}, {"amount", CoinsPerLevel}});
    }
    // Replaces the whole row, with values in the table's column order. The day is stored beside
    // the count so that the next read can tell whether the count still holds.
    call.db.Execute("REPLACE INTO pachinko VALUES (?, ?, ?, ?, ?)", call.account.Id(), progress.today,
                    progress.usedHeroes, progress.levels, progress.score);
    return Json::Object{{"levelIsComplete", isComplete},
                        {"currentLevelScore", progress.score},
                        {"usedHeroCount", progress.usedHeroes},
                        {"rewardsForCompletion", rewards}};
}

const Endpoint getProgress{"pachinko/getProgress", GetProgress};
const Endpoint submitScores{"pachinko/submitScores", SubmitScores};
} // namespace

} // namespace server
