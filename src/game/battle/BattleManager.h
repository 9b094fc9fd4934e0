// The way into battles. It holds the worlds' battle data for the whole run.
#pragma once

#include "game/foundation/Singleton.h"

namespace glimmets
{

class BaseTileData;
class BattleDataManager;
class CampaignTileData;
class ProfileDataManager;

class BattleManager : public Singleton<BattleManager>
{
public:
    /// Loads the worlds from the cache at its second step, then binds the player's records to the maps of one world a
    /// step.
    static Routine Initialize(Handle<ProfileDataManager> profileData);
    /// Null until `Initialize` has begun.
    static BattleDataManager* Data() { return Instance().data.get(); }

    /// Spends the tile's stamina, without asking whether there is enough, and starts its battle with the current squad.
    static void PlayBattle(const std::shared_ptr<BaseTileData>& mission);

    static void ShowPvEBattleStart(const std::shared_ptr<BaseTileData>& mission);
    static void ShowBossBattleInfo(const std::shared_ptr<CampaignTileData>& mission);

    /// These close any open map first. Without an id the menu chooses its map.
    static void ShowCampaignMenu(const std::string& mapID = {});
    static void ShowTowersMapMenu(const std::string& mapID = {});
    /// A player in no guild is shown the guilds to join instead.
    static void ShowGuildsMapMenu(const std::string& mapID = {});

#if GLIMMETS_DEVELOPER
    static void CheatLockAllMissions();
    static void CheatUnlockAllMissions();
    static void CheatUnlockNextMission();
#endif

private:
    std::shared_ptr<BattleDataManager> data;
};

} // namespace glimmets
