/*
 * Builds the battle for a liberation tile in two phases. During construction the arena name is
 * chosen, checked and turned into layout data for the base loader, so a name without a level or a
 * stage layout stops the loading at once. Later the spawn step reads the kept defenders data and
 * brings in either the layout's villains or the stored heroes of the first squad.
 */
#include "game/maps/liberation/battle/LiberationBattleLoader.h"

#include "engine/core/Strings.h"
#include "game/battle/layout/ArenaDatabaseItem.h"
#include "game/battle/model/ArenaTeam.h"
#include "game/data/Database.h"
#include "game/maps/liberation/battle/LiberationArenaDatabaseItem.h"
#include "game/maps/liberation/battle/LiberationEnemyActorConfiguration.h"

namespace glimmets
{

// Bases are built before members, so the arena name is read from the parameter while it is still
// whole; the move into the member comes after.
LiberationBattleLoader::LiberationBattleLoader(LiberationServer::DefendersData defendersData, ArenaTeamData& teamData,
                                               const std::string& locationElement)
    : BattleLoader(LayoutOf(GetArenaName(defendersData, locationElement)), teamData, ActorFilterType::LiberationCombat),
      defendersData(std::move(defendersData))
{
}

std::string LiberationBattleLoader::GetArenaName(const LiberationServer::DefendersData& battleData,
                                                 const std::string& locationElement)
{
    const auto& arenas = Database::Instance().GetItem<LiberationArenaDatabaseItem>();
    return battleData.IsScumBattle() ? arenas.GetScumArena(locationElement, battleData.ScumRating)
                                     : arenas.GetPvpArena(locationElement);
}

BattleLayoutData LiberationBattleLoader::LayoutOf(const std::string& arenaName)
{
    // "Liberation_Glacier_2" gives the scene "Arenas/Levels/Glacier.scene", while the whole name
    // stays the key of the stage layout. Arenas can thus share a scene and differ in layout.
    const std::vector<std::string> words = Strings::Split(arenaName, '_');
    if (words.size() < 2)
        throw ArgumentError(fmt::format("The liberation arena \"{}\" does not name its level", arenaName));
    auto stage = Database::Instance().GetItem<ArenaDatabaseItem>().GetStageLayout(arenaName);
    if (!stage)
        throw KeyNotFoundError(fmt::format("There is no stage layout for the liberation arena \"{}\"", arenaName));
    return {fmt::format("Arenas/Levels/{0}.scene", words[1]), {std::move(stage)}};
}

void LiberationBattleLoader::LoadActorAssets()
{
    LoadLayoutActors();
    LoadPlayerHeroes();
}

void LiberationBattleLoader::SpawnEnemiesFromLayout(int stageIndex)
{
    if (defendersData.IsScumBattle())
        SpawnVillainsFromLayout(stageIndex, 0);
    else
        LoadDefenders(stageIndex);
}

void LiberationBattleLoader::LoadDefenders(int stageIndex)
{
    using Heroes = std::vector<std::optional<LiberationServer::DefendersData::Hero>>;
    // Static, so that the reference below has something to bind to when there is no squad.
    static const Heroes none;
    const auto& squads = *defendersData.Squads;
    const Heroes& heroes = squads.empty() ? none : squads.front().Heroes;
    const auto& places = LayoutData().Stage(stageIndex).pvpEnemies;
    const auto& team = teamData.EnemyTeam();
    Transform& group =
        CreateGroup(fmt::format("Liberation Enemy Heroes [{0}/{1}]", stageIndex + 1, squads.size()), stageIndex);
    if (!heroes.empty() && heroes.front())
        team->AssignLeader(heroes.front()->HeroData.actorTag);
    // Slot i stands on place i, and an empty slot leaves its place free: heroes A, none, C fill
    // places 0 and 2. The shorter list sets the bound, so surplus heroes are not spawned.
    for (size_t i = 0; i < std::min(places.size(), heroes.size()); ++i)
        if (const auto& hero = heroes[i])
            SpawnMember(*team, hero->HeroData.actorTag, ActorCategory::Hero,
                        std::make_shared<LiberationEnemyActorConfiguration>(*hero, places[i], team, group));
    AnnounceTeam(team);
}

} // namespace glimmets
