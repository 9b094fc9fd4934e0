#include "engine/io/Files.h"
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
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tiny{4, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

    rlimit before{};
};

TEST_F(FilesTest, AFailedWriteKeepsThePreviousFileAndLeavesNoLitter)
{
    const auto file = TempFolder() / "new/folder/save.txt";
    Files::WriteText(file, "first");
    const auto overflow = [&] {
        const FullDisk full;
        Files::WriteText(file, "much too long");
    };
    EXPECT_THAT(overflow, ThrowsMessage<IoError>(AllOf(HasSubstr("save.txt'"), HasSubstr("too large"))));
    EXPECT_EQ(Files::ReadText(file), "first");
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
    EXPECT_EQ(Files::Confine("/root", "a/../b/..c"), "/root/b/..c");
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
    RunFor(1.1f);
    Preferences::Unload();

    EXPECT_EQ(Preferences::GetString("name"), "Zed");
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, ADamagedFileCountsAsEmpty)
{
    for (const char* damage : {"{\"count\": 3", "[1]", ""})
    {
        Files::WriteText(TempFolder() / "preferences.json", damage);
        Preferences::Unload();
        EXPECT_EQ(Preferences::GetInt("count", 9), 9) << damage;
    }
}

} // namespace
} // namespace engine
