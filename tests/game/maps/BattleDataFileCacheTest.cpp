/*
 * Checks how the battle data cache on disk is filled, kept, replaced and repaired. Its Init
 * returns a routine that the tests either run to the end or step by hand to watch it wait. A
 * version file decides whether the stored files count as current, and faults put before the
 * server's replies supply unusable data. Loading the worlds afterwards shows what the game makes
 * of the files.
 */
#include "engine/platform/Platform.h"
#include "support/MenuTest.h"
#include "support/WorldTest.h"

namespace glimmets
{
namespace
{

class BattleDataFileCacheTest : public WithMenus<WorldTest>
{
protected:
    static constexpr const char* TileId = "Campaign.Map1.T3";

    static std::filesystem::path Root() { return Platform::DataFolder() / "BattleData"; }
    static BattleDataFileCache& Cache() { return BattleDataFileCache::Instance(); }

    /// Makes the cache stale, and has the server answer the next request for that id with this result.
    void AnswerOnce(const std::string& id, const Json& result)
    {
        // A version other than the current one makes the next Init download everything again,
        // which is what brings the request to the server.
        Files::WriteText(Root() / "version", "1");
        // A null result stands for a refusal. Any other is sent as text inside the reply, so it
        // may be broken JSON while the reply itself stays well formed.
        const Json reply = Json::Object{{"isSuccess", !result.IsNull()}, {"result", result}};
        // The quotes belong to the match: without them "Campaign" would also be found in a request
        // for "Campaign.Map1".
        AddFault({.match = '"' + id + '"', .response = {.status = 200, .body = reply.Dump()}});
    }
};

TEST_F(BattleDataFileCacheTest, ACurrentCacheIsKeptAndAnyOtherIsReplaced)
{
    const std::string version = Files::ReadText(Root() / "version");
    // A marker that no download writes: it survives if the cache is kept and disappears if it is
    // replaced.
    Files::WriteText(Root() / "leftover", "");
    ASSERT_TRUE(Finish(Cache().Init()));
    EXPECT_TRUE(Files::Exists(Root() / "leftover"));

    Files::WriteText(Root() / "version", "junk");
    ASSERT_TRUE(Finish(Cache().Init()));
    EXPECT_FALSE(Files::Exists(Root() / "leftover"));
    EXPECT_EQ(Files::ReadText(Root() / "version"), version);
    EXPECT_TRUE(Files::Exists(Root() / "CampaignWorld/Map1/Campaign.Map1.T3.json"));
}

TEST_F(BattleDataFileCacheTest, AnUnusableAnswerHoldsTheDownloadUntilRetry)
{
    // In turn: a refusal, a map id that would lead out of the cache folder, a tile id with spaces,
    // and a campaign without maps.
    const std::pair<std::string, Json> cases[] = {
        {TileId, nullptr},
        {"Campaign", R"({"maps":[{"mapId":"Campaign../../../escape"}]})"},
        {"Campaign.Map1", R"({"tileRefs":{"0,0":{"tileId":"Campaign.Map1.no xml name"}}})"},
        {"Campaign", R"({"type":"Campaign","maps":[]})"},
    };
    for (const auto& [id, result] : cases)
    {
        SCOPED_TRACE(id);
        AnswerOnce(id, result);
        Routine download = Cache().Init();
        // Step returns true while the routine has more to do, so this waits for an alert with the
        // download still open. The next line checks that it does not end by itself.
        ASSERT_TRUE(Await([&] { return download.Step() && Alerts().Peek(); }));
        EXPECT_FALSE(Await([&] { return !download.Step(); }, 1));
        // The version is still missing at this point, so a download broken off here would not pass
        // for a current cache.
        EXPECT_FALSE(Files::Exists(Root() / "version"));

        Tap("CenteredRetry");
        // The same routine goes on after the tap. The fault was good for one answer, so this time
        // the real data arrives.
        ASSERT_TRUE(Finish(std::move(download)));
        EXPECT_TRUE(Cache().ReadLocalVersion());
        EXPECT_TRUE(Cache().LocalFiles().DoesTileDTOExist(EWorldType::Campaign, TileId));
    }
}

TEST_F(BattleDataFileCacheTest, ADamagedTileFailsItsMapUntilTheNextStart)
{
    // Enumerations travel as numbers only.
    for (const char* damaged :
         {"{", R"({"id":"Campaign.Map1.T3","starObjectives":{"requirements":[{"index":"Kills","requiredScore":1}]}})"})
    {
        SCOPED_TRACE(damaged);
        AnswerOnce(TileId, damaged);
        // Unlike an unusable map list, a damaged tile does not hold up the download; the tile is
        // just missing afterwards.
        ASSERT_TRUE(Finish(Cache().Init()));
        EXPECT_FALSE(Cache().LocalFiles().DoesTileDTOExist(EWorldType::Campaign, TileId));
        LoadWorlds();
        // One missing tile keeps the whole campaign from loading, while the towers are unaffected.
        EXPECT_FALSE(Worlds().World(EWorldType::Campaign).IsLoaded());
        EXPECT_TRUE(Worlds().World(EWorldType::Towers).IsLoaded());

        // The version was not touched again, so this Init fetches the tile because it is missing.
        ASSERT_TRUE(Finish(Cache().Init()));
        LoadWorlds();
        EXPECT_TRUE(Worlds().TileExists(TileId));
    }
}

TEST_F(BattleDataFileCacheTest, ACachedFileThatNoLongerReadsIsFetchedAgain)
{
    using Damage = std::function<void(const std::filesystem::path&)>;
    // The garbling overwrites six characters from position 20 with bytes that are neither valid
    // UTF-8 nor JSON. It needs a file of at least 20 characters, as replace throws beyond the end.
    const std::pair<const char*, Damage> damages[] = {
        {"cut", [](auto& file) { Files::WriteText(file, Files::ReadText(file).substr(0, 40)); }},
        {"emptied", [](auto& file) { Files::WriteText(file, ""); }},
        {"garbled", [](auto& file) { Files::WriteText(file, Files::ReadText(file).replace(20, 6, "\xff{[:,]")); }},
        {"deleted", [](auto& file) { Files::Delete(file); }},
    };
    // One file from each level: the world, a map and a tile.
    const char* files[] = {"CampaignWorld/Campaign.json", "CampaignWorld/Map1/Campaign.Map1.json",
                           "CampaignWorld/Map1/Campaign.Map1.T3.json"};
    for (const char* name : files)
    {
        const std::filesystem::path file = Root() / name;
        const std::string intact = Files::ReadText(file);
        for (const auto& [kind, damage] : damages)
        {
            SCOPED_TRACE(fmt::format("{} {}", name, kind));
            damage(file);
            // The version is still current here, so Init has to notice the damage from the file
            // itself. Each round must restore the file exactly, since the next one damages it
            // again.
            ASSERT_TRUE(Finish(Cache().Init()));
            EXPECT_EQ(Files::ReadText(file), intact);
            LoadWorlds();
            EXPECT_TRUE(Worlds().World(EWorldType::Campaign).IsLoaded());
        }
    }
}

} // namespace
} // namespace glimmets
