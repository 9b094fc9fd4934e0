/*
 * Runs single downloads, the download manager and the upkeep of the cache folder against a stub
 * server and real files. A download writes to a ".partial" file in the cache folder, and the
 * manager takes its bundles from a file manifest and is moved on by calls of Update. The folder's
 * scan and the index of used bundles are judged by what they leave on disk.
 */
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "game/assets/download/CachedBundleList.h"
#include "game/assets/download/CachedDowloadManager.h"
#include "game/assets/download/DownloadCacheDirectory.h"
#include "game/assets/download/FileComparer.h"
#include "game/assets/download/HttpDownload.h"
#include "game/assets/release/Manifests.h"
#include "support/EngineTest.h"
#include "support/Eventually.h"
#include "support/StubHttpServer.h"

#include <gmock/gmock.h>
#include <thread>

namespace glimmets
{
namespace
{

using namespace std::literals;
using enum HttpDownload::EErrorCode;

class DownloadTest : public EngineTest
{
protected:
    // Each round of waiting passes for a second of the game's time.
    HttpDownload::Context Fetch(const std::string& fileName, int expectedSize)
    {
        HttpDownload download;
        download.Begin({.url = server.Url() + "/f", .fileName = fileName, .expectedSize = expectedSize});
        // Skipping time lets a stalled request reach its time-out without a real wait, while the
        // short sleep gives the transfer real time to run.
        for (; !download.CurrentContext().HasEnded(); Time::SkipRealtime(1))
            std::this_thread::sleep_for(5ms);
        return download.CurrentContext();
    }

    StubHttpServer server;
};

TEST_F(DownloadTest, AWrongSizeAStallAHostileNameAndAFullDiskEachFail)
{
    server.Reply(200, "123");
    EXPECT_TRUE(Fetch("f", 10).error.ends_with("/f, Size mismatch. Expected: 10, but had: 0 plus got: 3 is: 3"));

    EXPECT_EQ(Fetch("../escape", 0).errorCode, MiscMayhem);
    EXPECT_FALSE(Files::Exists(TempFolder() / "escape.partial"));

    // Every write to this Linux device fails as on a full disk. The reply has the right size, so
    // only the write can fail the download.
    std::filesystem::create_symlink("/dev/full", DownloadCacheDirectory::CachePath() / "full.partial");
    server.Reply(200, "123");
    EXPECT_TRUE(Fetch("full", 3).error.ends_with("No space left on device"));

    // The replies are used up, so this request gets none and ends by its time-out.
    EXPECT_EQ(Fetch("f", 3).errorCode, TimedOut);
    EXPECT_FALSE(Files::Exists(DownloadCacheDirectory::CachePath() / "f"));
}

TEST_F(DownloadTest, ASlowServerGetsTwentyDownloadsAtOnceAndTheNextWhenOneEnds)
{
    Json table = Json::Object{};
    // Twenty-one bundles, one more than may download at once.
    for (int i = 0; i <= 20; ++i)
        table[fmt::format("b{}", i)] =
            Json::Object{{"hash", Digest::Md5("x")},
                         {"version", "1"},
                         {"fullDownloadInfo", Json::Object{{"fileName", fmt::format("b{}.v1", i)}, {"size", 1}}},
                         {"patchDownloadInfoList", Json::Array{}}};
    VAMConfig config;
    config.UpdateRootDownloadUrl(server.Url() + "/");
    CachedDowloadManager manager(config, std::make_shared<FileManifest>(FromJson<FileManifestDTO>(
                                             Json::Object{{"releaseVersion", "1"}, {"infoTable", table}})));
    ASSERT_TRUE(RunUntil([&] { return manager.IsInitialized(); }));
    std::map<std::string, std::string> ends;
    for (const auto& [bundle, info] : table.AsObject())
        manager.DownLoadBundle(bundle, [&ends](const std::string& name, const HttpDownload::Context& now) {
            if (now.HasEnded())
                ends[name] = now.error;
        });

    // Each waits for its reply on the wire, not for a connection, so that its time-out counts from its sending.
    EXPECT_TRUE(Eventually([&] { return manager.Update(), server.Requests().size() == 20; }))
        << server.Requests().size();
    // Queued first for the twenty-first request, which goes out once one of the twenty waiting
    // ones has been answered.
    server.Reply(200, "x");
    server.AnswerWaiting(200, "x");
    EXPECT_TRUE(Eventually([&] { return manager.Update(), ends.size() == 21; }));
    EXPECT_EQ(server.Requests().size(), 21);
    for (const auto& [bundle, error] : ends)
        EXPECT_EQ(error, "") << bundle;
}

TEST_F(DownloadTest, TheIndexKeepsLiveBundlesInRankOrder)
{
    // Ranks are stored low byte first. "c" with 2 comes before "a" with 5, so Load renumbers them
    // 0 and 1; "b" has the dead mark and "d" is not among the live names, so both are dropped. The
    // s suffix keeps the zero bytes in the string.
    Files::WriteText(TempFolder() / "CacheMRU.bak", "\1a\5\0"
                                                    "\1b\xFF\xFF"
                                                    "\1c\2\0"
                                                    "\1d\x09\0"s);
    CachedBundleList index(TempFolder());
    index.Load({"a", "b", "c"});
    EXPECT_EQ(Files::ReadText(TempFolder() / "CacheMRU"), "\1c\0\0\1a\1\0"s);

    // After the rebuild a use changes a rank in place or adds a record, and a removal marks its record dead.
    index.Touch("c");
    EXPECT_EQ(Files::ReadText(TempFolder() / "CacheMRU"), "\1c\2\0\1a\1\0"s);
    // The lowest rank is the least recently used: "a" has 1 and "c" has 2.
    EXPECT_EQ(index.RemoveLast(), "a");
    EXPECT_FALSE(index.Exists("a"));
    index.Touch("e");
    index.Touch("a");
    // The dead record of "a" is not revived: its new use appends a second record with the next
    // rank, 4.
    EXPECT_EQ(Files::ReadText(TempFolder() / "CacheMRU"), "\1c\2\0\1a\xFF\xFF\1e\3\0\1a\4\0"s);
    EXPECT_EQ(index.RemoveLast(), "c");

    // Reads the file while the first list still lives, so its changes must already be on disk.
    CachedBundleList reread(TempFolder());
    reread.Load({"a", "c", "e"});
    EXPECT_EQ(Files::ReadText(TempFolder() / "CacheMRU"), "\1e\0\0\1a\1\0"s);
    EXPECT_EQ(reread.RemoveLast(), "e");
}

TEST_F(DownloadTest, AnAbortedScanStopsAfterTheFileItKeepsAndAnIndexThatCannotBeWrittenIsLogged)
{
    const auto files = std::make_shared<FileManifest>(FromJson<FileManifestDTO>(Json::Parse(
        R"({"releaseVersion": "1", "infoTable": {"words": {"hash": "", "version": "1",
            "fullDownloadInfo": {"fileName": "words.v1", "size": 5}, "patchDownloadInfoList": []}}})")));
    const std::filesystem::path cache = DownloadCacheDirectory::CachePath();
    // By name, a file to drop comes first, one to keep second and another to drop last. The scan
    // ends after the second, so "zzz.v0" stays.
    Files::WriteText(cache / "old.v0", "gone");
    Files::WriteText(cache / "words.v1.partial", "wor");
    Files::WriteText(cache / "zzz.v0", "left");

    DownloadCacheDirectory aborted(files);
    aborted.AbortInitialization();
    std::string log;
    EXPECT_THROW(aborted.Initialize(log), Error);
    EXPECT_THAT(log, testing::HasSubstr("no longer needed: " + (cache / "old.v0").string()));
    // Only the three bytes of "wor" count.
    EXPECT_EQ(aborted.Size(), 3);
    EXPECT_TRUE(Files::Exists(cache / "zzz.v0"));
    EXPECT_FALSE(Files::Exists(TempFolder() / "CacheMRU"));

    // A folder in the file's place makes opening it for writing fail.
    Files::CreateFolder(TempFolder() / "CacheMRU");
    DownloadCacheDirectory unwritable(files);
    log.clear();
    EXPECT_THROW(unwritable.Initialize(log), IoError);
    EXPECT_THAT(log, testing::HasSubstr("Unable to open MRU file: " + (TempFolder() / "CacheMRU").string()));
}

TEST_F(DownloadTest, FilesWithEqualDigestsAreStillComparedByteForByte)
{
    std::string bytes(51300, 'a');
    Files::WriteText(TempFolder() / "1", bytes);
    // The reported index counts from the start of the compared block, not of the file: byte 51210
    // lies 10 past 51200.
    bytes[51210] = 'b';
    Files::WriteText(TempFolder() / "2", bytes);
    std::string error;
    EXPECT_TRUE(FileComparer::AreFilesIdentical({TempFolder() / "1"}, {TempFolder() / "1"}, error));
    // File 2 is given the digest of file 1, so only reading the bytes can tell them apart.
    EXPECT_FALSE(FileComparer::AreFilesIdentical({TempFolder() / "1"},
                                                 {TempFolder() / "2", GetCRC::FromFile(TempFolder() / "1")}, error));
    EXPECT_EQ(error, "File Comparison failed: Files contents different at index: 10");

    // A file that is not there is told as such, even when the hashes given could not match.
    EXPECT_FALSE(FileComparer::AreFilesIdentical({TempFolder() / "1", "a"}, {TempFolder() / "gone", "b"}, error));
    EXPECT_THAT(error, testing::StartsWith("File Comparison failed: Can't open \"" + (TempFolder() / "gone").string()));
}

} // namespace
} // namespace glimmets
