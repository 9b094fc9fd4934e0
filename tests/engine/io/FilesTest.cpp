/*
 * Checks that file writes either succeed entirely or leave the old file untouched, and that
 * preferences outlast failing writes. Two guards bring about the failures while they are in scope:
 * one through the operating system's file size limit, the other through a switch inside Files.
 * Both change state of the whole process, so their destructors put it back and the checks on what
 * remains follow once the scope has ended. Preferences are tested through their file: Unload drops
 * the copy in memory, so the next read has to come from disk.
 */
#include "engine/io/Files.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "support/EngineTest.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>

namespace engine
{
namespace
{

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using FilesTest = EngineTest;
using PreferencesTest = EngineTest;

// While it lives no file can grow beyond a few bytes, as on a full disk.
struct FullDisk
{
    FullDisk()
    {
        // Going over the limit raises SIGXFSZ, which ends the process by default; with the signal
        // ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. Lowering the hard limit as well would keep an
        // unprivileged process from raising it again in the destructor.
        const rlimit tiny{4, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

    rlimit before{};
};

TEST_F(FilesTest, AFailedWriteKeepsThePreviousFileAndLeavesNoLitter)
{
    const auto file = TempFolder() / "new/folder/save.txt";
    // Runs before the limit applies, since "first" already has 5 bytes and the limit is 4. It also
    // creates the two missing folders.
    Files::WriteText(file, "first");
    const auto overflow = [&] {
        const FullDisk full;
        Files::WriteText(file, "much too long");
    };
    EXPECT_THAT(overflow, ThrowsMessage<IoError>(AllOf(HasSubstr("save.txt'"), HasSubstr("too large"))));
    EXPECT_EQ(Files::ReadText(file), "first");
    // The list must hold nothing else, so a temporary file left by the failed write would show up
    // here.
    EXPECT_EQ(Files::List(file.parent_path()), std::vector{file});
}

TEST_F(FilesTest, ReadErrorsNameTheFileAndTheCause)
{
    EXPECT_THAT([&] { Files::ReadBytes(TempFolder() / "absent"); },
                ThrowsMessage<IoError>(AllOf(HasSubstr("absent"), HasSubstr("No such file"))));
    EXPECT_THROW(Files::ReadText(TempFolder()), IoError);
}

TEST_F(FilesTest, ConfinedPathsStayUnderTheirRoot)
{
    // ".." counts as a step upwards only when it is a whole path component; "..c" is an ordinary
    // name.
    EXPECT_EQ(Files::Confine("/root", "a/../b/..c"), "/root/b/..c");
    // The last path resolves to "/root2", which starts with the text "/root" without lying under
    // it, so a plain comparison of prefixes would let it through.
    for (const char* path : {"..", "../x", "a/../../x", "/etc/passwd", "./../root2"})
        EXPECT_THROW(Files::Confine("/root", path), IoError) << path;
}

TEST_F(PreferencesTest, SaveThemselvesAndKeepTheirKinds)
{
    Preferences::SetString("name", "Zed");
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("volume", 0.3f);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    // Nothing calls Save here: the changes are written by themselves within this time, and Unload
    // then forces a read from the file.
    RunFor(1.1f);
    Preferences::Unload();

    EXPECT_EQ(Preferences::GetString("name"), "Zed");
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    // A value of another kind counts as missing, so the default is returned and the string is not
    // converted.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

// While it lives every write under a folder fails with a cause, as on a full disk or a read-only folder.
struct FailingWrites
{
    FailingWrites(const std::filesystem::path& folder, std::errc cause)
    {
        Files::FailWritesUnder(folder, std::make_error_code(cause));
    }
    // An empty folder and an empty error code switch the failures off again.
    ~FailingWrites() { Files::FailWritesUnder({}, {}); }
};

TEST_F(FilesTest, WritesThatATestMakesFailKeepThePreviousFileAndSayWhetherTheDiskIsFull)
{
    const auto file = TempFolder() / "save.txt";
    Files::WriteText(file, "first");
    {
        const FailingWrites full(TempFolder(), std::errc::no_space_on_device);
        EXPECT_THAT([&] { Files::WriteText(file, "second"); },
                    ThrowsMessage<StorageFullError>(AllOf(HasSubstr("save.txt"), HasSubstr("No space left"))));
        EXPECT_THROW(Files::Append(TempFolder() / "log.txt", "line"), StorageFullError);
        EXPECT_THROW(Files::CreateFolder(TempFolder() / "new"), StorageFullError);
        // Beside the folder, writes go on.
        Files::WriteText(TempFolder().string() + "-beside/save.txt", "elsewhere");
    }
    {
        const FailingWrites readOnly(TempFolder(), std::errc::read_only_file_system);
        try
        {
            Files::WriteText(file, "third");
            ADD_FAILURE() << "the write went through";
        }
        catch (const IoError& error)
        {
            // StorageFullError is caught as an IoError too, so the cast is needed to show that a
            // read-only disk is not reported as a full one.
            EXPECT_FALSE(dynamic_cast<const StorageFullError*>(&error)) << error.what();
        }
    }
    EXPECT_EQ(Files::ReadText(file), "first");
    EXPECT_EQ(Files::List(TempFolder()), std::vector<std::filesystem::path>{file});
    Files::Delete(TempFolder().string() + "-beside");
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndTriedAgainWhilePlayGoesOn)
{
    int toldFull = 0;
    Preferences::StorageFull() += [&toldFull] { ++toldFull; };
    std::vector<std::string> warnings;
    const Log::Listener listener([&warnings](LogLevel level, const std::string& message) {
        if (level >= LogLevel::Warning)
            warnings.push_back(message);
    });
    for (const std::errc cause : {std::errc::no_space_on_device, std::errc::read_only_file_system})
    {
        SCOPED_TRACE(static_cast<int>(cause));
        warnings.clear();
        {
            const FailingWrites failing(TempFolder(), cause);
            Preferences::SetInt("count", 1);
            EXPECT_NO_THROW(Preferences::Save());
            Preferences::SetInt("count", 2);
            // Long enough for repeated attempts, which must neither add a second warning nor lose
            // the value in memory.
            RunFor(2.5f);
            EXPECT_EQ(Preferences::GetInt("count"), 2);
        }
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("preferences.json"));
        // Room again: the changes kept in memory are written.
        RunFor(1.1f);
        Preferences::Unload();
        EXPECT_EQ(Preferences::GetInt("count"), 2);
        // Puts another value into the file, so the 2 expected in the next round cannot be left
        // over from this one.
        Preferences::SetInt("count", 0);
        Preferences::Save();
    }
    // Only the full disk is told, once for each time writes begin to fail.
    EXPECT_EQ(toldFull, 1);
}

TEST_F(PreferencesTest, ADamagedFileCountsAsEmpty)
{
    // A document cut short, valid JSON that is no object, and an empty file.
    for (const char* damage : {"{\"count\": 3", "[1]", ""})
    {
        Files::WriteText(TempFolder() / "preferences.json", damage);
        Preferences::Unload();
        EXPECT_EQ(Preferences::GetInt("count", 9), 9) << damage;
    }
}

} // namespace
} // namespace engine
