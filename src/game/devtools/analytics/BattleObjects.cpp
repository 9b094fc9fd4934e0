/*
 * Fills each analytics object in its constructor from the running battle, the squads, the tile or
 * the user, so an object is a snapshot and does not follow later changes. Battle times are shared
 * state: they sit in ZRVTimestampManager under the object's key, so a battle's start, update and
 * end objects have to be made in that order. Some objects carry only placeholders for their
 * members.
 */
#include "game/devtools/analytics/BattleObjects.h"

#include "engine/core/Clock.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/devtools/analytics/GameReportingManager.h"
#include "game/heroes/SquadManager.h"
#include "game/maps/data/BaseMapData.h"
#include "game/maps/data/Tiles.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"

namespace glimmets::Reporting
{
namespace
{

// Null when no battle is active, or when the tag belongs to no living member of the player's team.
Handle<Actor> FindLivingHero(const std::string& tag)
{
    if (const std::shared_ptr<ArenaData> battle = GameStateManager::ActiveArenaData())
    {
        for (const Handle<Actor>& hero : battle->teamData.PlayerTeam()->GetAliveMemberActors())
        {
            if (hero->Tag() == tag)
                return hero;
        }
    }
    return nullptr;
}

// Start stores the current time, update reads it and leaves it in place, and end reads and removes
// it. An update made after the end therefore gets the present time, and a duration near zero.
DateTime StartTimeFor(const std::string& key, PvEZRVObject::EState state)
{
    ZRVTimestampManager& timestamps = ZRVTimestampManager::Instance();
    if (state == PvEZRVObject::EState::start)
        return timestamps.PushNewTimestamp(key);
    return state == PvEZRVObject::EState::update ? timestamps.PeekTimestamp(key) : timestamps.PopTimestamp(key);
}

} // namespace

// Without a user there are no rewards to read, so the count is 0.
BattleStatsZRVObject::BattleStatsZRVObject()
    : BattleStatsZRVObject(Game::user() ? Game::user()->GetAllPendingRewards() : std::vector<RewardPtr>{})
{
}

BattleStatsZRVObject::BattleStatsZRVObject(const std::vector<RewardPtr>& rewards)
    : ZRVObject("bstats", {{"crates", Absent({"broken", "total"})}})
{
    // Only rewards from repeatable missions count: two of those and one from elsewhere give 2.
    Add("prize_balls",
        static_cast<int>(std::ranges::count(rewards, ERewardSource::RepeatableMission, &RewardBase::Source)));
}

TeamStatsZRVObject::TeamStatsZRVObject()
    : TeamStatsZRVObject(static_cast<int>(SquadManager::Instance().currentSquadID()))
{
}

TeamStatsZRVObject::TeamStatsZRVObject(int squadIndex) : ZRVObject("tstats")
{
    const auto squad = SquadManager::Instance().GetSquad(static_cast<ESquadIndex>(squadIndex));
    Json heroes, levels, health;
    // Each slot adds one entry to all three lists, even when it has no living hero, so an index
    // means the same slot throughout. A fallen hero in slot 1 gives null, 0 and 0 there, and a
    // hero at 0.456 of full health gives 46.
    for (int slot = 0; slot < SquadProfileData::SlotCount; ++slot)
    {
        const Handle<Actor> hero = FindLivingHero(squad->GetHeroInSlot(slot));
        heroes.Append(hero ? Json(hero->Tag()) : Json());
        levels.Append(hero ? hero->Data().Get<LevelDataComponent>().CurrentLevel() : 0);
        health.Append(hero ? Math::RoundToInt(hero->Data().Get<HealthDataComponent>().PercentRemaining() * 100) : 0);
    }
    Add("heroes", heroes);
    Add("levels", levels);
    Add("health", health);
}

PvEZRVObject::PvEZRVObject(const BaseTileData& mission, EState state) : ZRVObject("pve")
{
    const DateTime fileTimeEpoch(1601, 1, 1);
    // Stamps are stored in local time. Both the epoch difference and the subtraction from UtcNow
    // below need UTC, or the time zone's offset would leak into them.
    const DateTime start = StartTimeFor(Key(), state).ToUniversalTime();
    Add("start_ts", (start - fileTimeEpoch).Ticks());
    Add("campaign", mission.Parent().Id());
    Add("name", mission.Id());
    // A battle that has just started has no duration to report yet.
    if (state != EState::start)
        Add("duration", (Clock::UtcNow() - start).TotalMilliseconds());
    Add("stage", Json::Object{});
    Add("plays", Json::Object{{"won", mission.Stats().Wins()}, {"lost", mission.Stats().Losses()}});
}

GuildBattleZRVObject::GuildBattleZRVObject(const BaseTileData& mission, std::optional<int> score)
    : ZRVObject("guild_battle")
{
    // Casting the pointer gives null for another kind of tile, where casting a reference would
    // throw. The object then keeps its key but gets no members.
    const auto* tile = dynamic_cast<const GuildsTileData*>(&mission);
    if (!tile || !mission.IsGuildBattle())
        return;
    Add("type", EnumName(tile->TileType()));
    Add("rule", Absent({"type", "current_value", "target_value"}));
    Add("score", ToJson(score));
}

// Holds no measurements: the vectors are zero and the other values are absent or null.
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
