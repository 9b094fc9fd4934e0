// A logged-in player with the worlds downloaded and loaded.
#pragma once

#include "game/battle/BattleManager.h"
#include "game/maps/cache/BattleDataFileCache.h"
#include "game/maps/data/BattleDataManager.h"
#include "support/PlayerTest.h"

namespace glimmets
{

class WorldTest : public PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        ASSERT_TRUE(Finish(BattleDataFileCache::Instance().Init()));
        LoadWorlds();
    }

    /// Answers whether the routine came to its end.
    static bool Finish(Routine routine)
    {
        return Await([&] { return !routine.Step(); });
    }
    /// From the cache as it is now.
    static void LoadWorlds() { ASSERT_TRUE(Finish(BattleManager::Initialize(&PlayerData()))); }

    static BattleDataManager& Worlds() { return Require(BattleManager::Data(), "battle data"); }
    static BaseTileData& Tile(const std::string& id) { return Require(Worlds().GetTile(id), id.c_str()); }
};

} // namespace glimmets
