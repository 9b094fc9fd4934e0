#include "game/devtools/analytics/BattleObjects.h"

#include "game/Prelude.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"

namespace glimmets::Reporting
{

BattleStatsZRVObject::BattleStatsZRVObject() : ZRVObject("bstats", {{"crates", Absent({"broken", "total"})}})
{
    const User* user = Game::user();
    Add("prize_balls",
        user ? static_cast<int>(user->GetPendingRewards(ERewardSource::RepeatableMission, false).size()) : 0);
}

ControlStatsZRVObject::ControlStatsZRVObject() : ZRVObject("controls", Absent({"type", "duration"}))
{
    Add("xy", Json::Object{{"start", ToJson(Vector2(0, 0))}, {"end", ToJson(Vector2(0, 0))}});
    Add("power", Absent({"potential", "actual"}));
    for (const char* name : {"adjustment", "attempts", "frustrum_breaks", "result"})
        Add(name, nullptr);
    MarkAsIncomplete();
}

EnemyStatsZRVObject::EnemyStatsZRVObject() : ZRVObject("estats")
{
    for (const char* name : {"heroes", "levels", "health", "deaths", "abilities"})
        Add(name, Json::Array{});
}

} // namespace glimmets::Reporting
