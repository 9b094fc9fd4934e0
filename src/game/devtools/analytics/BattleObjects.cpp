#include "game/devtools/analytics/BattleObjects.h"

#include "game/Prelude.h"

namespace glimmets::Reporting
{

BattleStatsZRVObject::BattleStatsZRVObject() : ZRVObject("bstats", {{"crates", Absent({"broken", "total"})}})
{
    // TODO(wire): "prize_balls" from the pending rewards of the User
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
