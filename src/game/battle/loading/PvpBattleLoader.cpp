/*
 * Sets up a fight against another player's squad in a randomly chosen layout. The constructor
 * cleans the squad once, and loading and spawning then both work from that copy. A squad index
 * stands for the same hero throughout and is also the index of the hero's place.
 */
#include "game/battle/loading/PvpBattleLoader.h"

#include "game/battle/loading/PvpEnemyActorConfiguration.h"
#include "game/battle/model/ArenaTeam.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/social/pvp/PvpArenasDatabaseItem.h"

namespace glimmets
{

PvpBattleLoader::PvpBattleLoader(PvpSquad squad, ArenaTeamData& teamData)
    : BattleLoader(Database::Instance().GetItem<PvpArenasDatabaseItem>().GetRandomPvpLayout(), teamData,
                   ActorFilterType::Combat),
      enemySquad(std::move(squad))
{
    for (std::optional<PvpSquadHeroData>& hero : enemySquad)
    {
        // An unknown hero is reset, not erased, so those after it keep their index. Stars are
        // clamped: 0 becomes 1, and anything above the maximum becomes the maximum.
        if (hero && Database::Instance().GetItem<ActorsDatabaseItem>().DoesHeroExist(hero->actorTag))
            hero->starRating = std::clamp(hero->starRating, 1, GlimmetLevelProfileData::MaxStarRating);
        else
            hero.reset();
    }
}

void PvpBattleLoader::LoadActorAssets()
{
    LoadPlayerHeroes();
    for (const std::optional<PvpSquadHeroData>& hero : enemySquad)
    {
        if (!hero)
            continue;
        LoadActorContext context;
        context.Add(EvoContextItem(hero->evoLevel));
        // Squad records are loaded with the hero's own element, as bosses are.
        context.Add(ElementContextItem(OwnElementOf(hero->actorTag)));
        LoadActor(hero->actorTag, context);
    }
}

void PvpBattleLoader::SpawnEnemiesFromLayout(int stageIndex)
{
    const auto& places = LayoutData().Stage(stageIndex).pvpEnemies;
    if (places.empty())
        return;
    const auto& team = teamData.EnemyTeam();
    Transform& group = CreateGroup("Pvp Enemy Heroes", stageIndex);
    // Only the first slot can provide the leader; if it is empty, none is assigned.
    if (!enemySquad.empty() && enemySquad.front())
        team->AssignLeader(enemySquad.front()->actorTag);
    // Stops at the shorter of the two lists, and an empty slot leaves its place unused.
    for (size_t i = 0; i < std::min(places.size(), enemySquad.size()); ++i)
        if (const std::optional<PvpSquadHeroData>& hero = enemySquad[i])
            SpawnMember(*team, hero->actorTag, ActorCategory::Hero,
                        std::make_shared<PvpEnemyActorConfiguration>(*hero, places[i], team, group));
    AnnounceTeam(team);
}

} // namespace glimmets
