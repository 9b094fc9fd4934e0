#include "device/DeviceSettings.h"
#include "device/SocialAccount.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace device
{
namespace
{

using namespace engine;

// The account file damaged in each way that a crash, a full disk or a careless hand can leave it.
struct Damage
{
    const char* kind;
    std::function<std::string(const std::string& text)> damage;
};

const Damage damages[] = {
    {"emptied", [](const std::string&) { return std::string(); }},
    {"cut", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"garbled", [](std::string text) { return text.replace(text.size() / 3, 12, "\xff\xfe\x01{[\"::,,]}\x80\x00"); }},
    {"junk", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); }},
    {"wrong types", [](const std::string&) { return std::string(R"({"deviceKey":7,"current":"guest"})"); }},
    {"no account", [](const std::string&) { return std::string(R"({"current":{"displayName":"Guest"}})"); }},
    {"not an object", [](const std::string&) { return std::string("[]"); }},
};

class AccountFileTest : public EngineTest
{
protected:
    // A new start of the game on the same folder.
    static SocialAccount& Start()
    {
        const std::filesystem::path folder = Platform::DataFolder();
        FrameLoop::Reset();
        Platform::SetDataFolder(folder);
        return SocialAccount::Instance();
    }

    static std::filesystem::path File() { return PrivateFile("account.json"); }
    static std::filesystem::path Backup() { return File().string() + ".backup"; }
    static std::filesystem::path Aside(const std::string& suffix = "") { return File().string() + ".damaged" + suffix; }
};

TEST_F(AccountFileTest, ADamagedFileIsRestoredFromItsSecondCopyAndSetAside)
{
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(damage.kind);
        Platform::SetDataFolder(TempFolder() / damage.kind);
        const std::string id = Start().Id();
        const std::string saved = Files::ReadText(File());
        const std::string damaged = damage.damage(saved);
        Files::WriteText(File(), damaged);

        EXPECT_EQ(Start().Id(), id);
        EXPECT_FALSE(SocialAccount::Instance().DamagedFile());
        EXPECT_EQ(Files::ReadText(File()), saved);
        EXPECT_EQ(Files::ReadText(Aside()), damaged);

        // A second accident keeps the first one's leftovers.
        Files::WriteText(File(), "{");
        EXPECT_EQ(Start().Id(), id);
        EXPECT_EQ(Files::ReadText(Aside()), damaged);
        EXPECT_EQ(Files::ReadText(Aside(".2")), "{");
    }
}

TEST_F(AccountFileTest, WhenNoCopyCanBeReadNoGuestIsMadeAndNothingIsWritten)
{
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(damage.kind);
        Platform::SetDataFolder(TempFolder() / damage.kind);
        Start();
        const std::string damaged = damage.damage(Files::ReadText(File()));
        // Both copies, and also a file saved before there were two.
        for (const bool hasBackup : {true, false})
        {
            Files::WriteText(File(), damaged);
            if (hasBackup)
                Files::WriteText(Backup(), damaged);
            else
                Files::Delete(Backup());
            for (int start = 0; start < 2; ++start)
            {
                SocialAccount& account = Start();
                EXPECT_EQ(account.DamagedFile(), File());
                EXPECT_EQ(account.Id(), "");
                EXPECT_THROW(account.SetDisplayName("Rescuer"), InvalidOperationError);
                EXPECT_EQ(Files::ReadText(File()), damaged);
                EXPECT_EQ(Files::Exists(Backup()), hasBackup);
                EXPECT_FALSE(Files::Exists(Aside()));
            }
        }
    }
}

TEST_F(AccountFileTest, AFileSavedBeforeThereWereTwoCopiesGainsItsSecond)
{
    const std::string id = Start().Id();
    const std::string saved = Files::ReadText(File());
    Files::Delete(Backup());
    EXPECT_EQ(Start().Id(), id);
    EXPECT_EQ(Files::ReadText(Backup()), saved);

    // Each change is written to both.
    SocialAccount::Instance().SetDisplayName("Pip");
    EXPECT_EQ(Files::ReadText(Backup()), Files::ReadText(File()));
    Files::Delete(File());
    EXPECT_EQ(Start().DisplayName(), "Pip");
}

} // namespace
} // namespace device
