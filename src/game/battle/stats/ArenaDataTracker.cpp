/*
 * Keeps one HeroDataTracker for each hero of the player's team and answers score queries from
 * them. A query reads a single hero or sums over those who meet the element, type and role
 * constraints; a won battle is read from the arena data instead. Initialize must run while the
 * battle is active. After Shutdown the trackers stay in the map, so their scores can still be
 * read.
 */
#include "game/battle/stats/ArenaDataTracker.h"

#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/stats/HeroDataTracker.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"

namespace glimmets
{
namespace
{

// `flagNames` are in the order of the flags' bits.
template <class Flags>
bool Allows(Flags constraints, std::string_view name, std::initializer_list<std::string_view> flagNames)
{
    // The position of the name selects the bit. With constraints of 5 (binary 101), "earth" at
    // position 2 gives 5 >> 2 = 1 and is allowed, while "water" at position 1 gives 2, whose
    // lowest bit is 0, and is refused. A name not in the list is refused whatever the constraints.
    const auto found = std::ranges::find(flagNames, name);
    return found != flagNames.end() && (static_cast<int>(constraints) >> (found - flagNames.begin()) & 1);
}

bool DoesHeroMeetAllConstraints(const std::string& heroTag, const ArenaDataTracker::Options& options)
{
    const auto& actors = Database::Instance().GetItem<ActorsDatabaseItem>();
    const ActorData& hero = Require(actors.FindActor(ActorCategory::Hero, heroTag), "hero definition");
    const auto& unit = hero.Get<GlimmetAttributeSet>();
    // All three must allow the hero. Reordering a list changes which bit its names are tested
    // against.
    return Allows(options.elementConstraints, hero.Get<ElementAttributeSet>().originalElement,
                  {"fire", "water", "earth", "tech", "magic"}) &&
           Allows(options.typeConstraints, unit.type, {"smacker", "jumper", "strafer", "blaster"}) &&
           Allows(options.roleConstraints, unit.role,
                  {"attacker", "booster", "defender", "bruiser", "support", "disruptor"});
}

} // namespace

void ArenaDataTracker::Initialize()
{
    // The old trackers have to unsubscribe their event handlers before the map lets go of them.
    Shutdown();
    trackersByHero.clear();
    battle = GameStateManager::ActiveArenaData();
    for (const auto& member : GameStateManager::Arena().teamData.PlayerTeam()->GetMembers())
        AddHero(member);
}

void ArenaDataTracker::AddHero(const std::shared_ptr<ArenaTeamMember>& hero)
{
    trackersByHero.Add(hero->ActorTag(), std::make_shared<HeroDataTracker>(hero));
}

void ArenaDataTracker::Shutdown()
{
    for (const auto& [heroTag, tracker] : trackersByHero)
        tracker->Shutdown();
}

std::vector<std::string> ArenaDataTracker::Heroes() const
{
    std::vector<std::string> tags;
    for (const auto& [heroTag, tracker] : trackersByHero)
        tags.push_back(heroTag);
    return tags;
}

int ArenaDataTracker::GetIndexScore(TrackableIndex index, const Options& options) const
{
    if (index == TrackableIndex::WonBattle)
    {
        // The result belongs to the whole battle, so the options play no part. If the arena data
        // is already gone, the answer is 0.
        const auto arena = battle.lock();
        return arena && arena->stateData.battleResult == EBattleResult::WIN ? 1 : 0;
    }
    int sum = 0;
    // With no hero who meets the constraints the sum stays 0.
    for (const auto& [heroTag, tracker] : trackersByHero)
        if (DoesHeroMeetAllConstraints(heroTag, options))
            sum += tracker->GetIndexScore(index);
    return sum;
}

int ArenaDataTracker::GetIndexScore(TrackableIndex index, const std::string& heroTag) const
{
    return trackersByHero.at(heroTag)->GetIndexScore(index);
}

int ArenaDataTracker::GetScore(const ScoringRequirementDTO& requirement) const
{
    return GetIndexScore(requirement.index, Options{requirement.elementConstraint, requirement.typeConstraint,
                                                    requirement.roleConstraint});
}

} // namespace glimmets
