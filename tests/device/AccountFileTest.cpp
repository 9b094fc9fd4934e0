/*
 * Spoils the saved account and purchase files in many ways and checks what the next start of the
 * game makes of them. A damage is a function from the text of a sound file to that of a spoilt
 * one, and most tests run through a list of damages with a separate folder for each. Such a test
 * saves through a first start, spoils a file on disk, starts again, then compares the account in
 * memory and the exact text left in the files.
 */
#include "device/Billing.h"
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

// A file kept twice, damaged in each way that a crash, a full disk, a careless hand or a failing disk can leave it.
struct Damage
{
    // Names the case in failure messages and its folder on disk, so two damages in one list need
    // different kinds.
    std::string kind;
    std::function<std::string(const std::string& text)> damage;
};

// One flipped bit in the value of the first member of that name, which leaves valid JSON.
Damage FlipIn(const std::string& key)
{
    // The text searched for is five characters longer than the key, so an offset of six lands on
    // the second character of the value. For id the search text is seven long and the flip hits
    // index eight from the opening quote: a value starting g0 would then start g1. The member must
    // be there, hold a string and have one space after its colon.
    return {"a bit flipped in " + key, [key](std::string text) {
                text.at(text.find('"' + key + "\": \"") + key.size() + 6) ^= 1;
                return text;
            }};
}

// These spoil a file whatever it holds. The junk passes its length of 16 because it has zero bytes
// inside, and a string made from the bare literal would end at the first of them.
const std::vector<Damage> anyFileDamages = {
    {"emptied", [](const std::string&) { return std::string(); }},
    {"cut", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"garbled", [](std::string text) { return text.replace(text.size() / 3, 12, "\xff\xfe\x01{[\"::,,]}\x80\x00"); }},
    {"junk", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); }},
    {"not an object", [](const std::string&) { return std::string("[]"); }},
};

// The damages of any file and those of one kind, and last a flipped bit in the checksum.
std::vector<Damage> With(std::vector<Damage> damages, const std::vector<Damage>& more)
{
    // The list comes in by value, so anyFileDamages itself stays as it is and can be extended
    // again for purchases.
    damages.insert(damages.end(), more.begin(), more.end());
    damages.push_back(FlipIn("checksum"));
    return damages;
}

// Ten cases: five for any file, four for accounts and the checksum. Wrong types and no account are
// valid JSON, so parsing alone cannot reject them. The list is built from anyFileDamages at
// program start, so it has to stay below it.
const std::vector<Damage> damages =
    With(anyFileDamages,
         {
             {"wrong types", [](const std::string&) { return std::string(R"({"deviceKey":7,"current":"guest"})"); }},
             {"no account", [](const std::string&) { return std::string(R"({"current":{"displayName":"Guest"}})"); }},
             FlipIn("id"),
             FlipIn("secret"),
         });

class AccountFileTest : public EngineTest
{
protected:
    // A new start of the game on the same folder.
    static SocialAccount& Start()
    {
        // Read before the reset and set again after it, so that the new instance finds the same
        // files whatever the reset does to the folder.
        const std::filesystem::path folder = Platform::DataFolder();
        FrameLoop::Reset();
        Platform::SetDataFolder(folder);
        return SocialAccount::Instance();
    }

    // The paths are worked out on each call instead of being kept, because the tests move the data
    // folder from case to case.
    static std::filesystem::path File() { return PrivateFile("account.json"); }
    static std::filesystem::path Backup() { return File().string() + ".backup"; }
    static std::filesystem::path Aside(const std::string& suffix = "") { return File().string() + ".damaged" + suffix; }
};

TEST_F(AccountFileTest, ADamagedFileIsRestoredFromItsSecondCopyAndSetAside)
{
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(damage.kind);
        // A folder of its own lets each case begin with a new guest, not with the leftovers of the
        // case before.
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
        // The first name for leftovers is taken by now, so the new ones go to
        // account.json.damaged.2.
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
            // The second start meets exactly what the first one left, so a start that quietly
            // repaired or replaced something would show here.
            for (int start = 0; start < 2; ++start)
            {
                SocialAccount& account = Start();
                EXPECT_EQ(account.DamagedFile(), File());
                EXPECT_EQ(account.Id(), "");
                // Saving a change would replace the damaged text, perhaps all that is left of the
                // account, so the change must fail loudly.
                EXPECT_THROW(account.SetDisplayName("Rescuer"), InvalidOperationError);
                EXPECT_EQ(Files::ReadText(File()), damaged);
                EXPECT_EQ(Files::Exists(Backup()), hasBackup);
                EXPECT_FALSE(Files::Exists(Aside()));
            }
        }
    }
}

TEST_F(AccountFileTest, ADamagedSecondCopyBesideASoundFirstIsWrittenAgain)
{
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(damage.kind);
        Platform::SetDataFolder(TempFolder() / ("second " + damage.kind));
        const std::string id = Start().Id();
        const std::string saved = Files::ReadText(File());
        const std::string damaged = damage.damage(Files::ReadText(Backup()));
        Files::WriteText(Backup(), damaged);

        EXPECT_EQ(Start().Id(), id);
        EXPECT_EQ(Files::ReadText(File()), saved);
        EXPECT_EQ(Files::ReadText(Backup()), saved);
        EXPECT_EQ(Files::ReadText(Backup().string() + ".damaged"), damaged);

        // The first copy damaged later still has a second to come back from.
        Files::WriteText(File(), "");
        EXPECT_EQ(Start().Id(), id);
        EXPECT_FALSE(SocialAccount::Instance().DamagedFile());
    }
}

TEST_F(AccountFileTest, AFileSavedBeforeThereWereTwoCopiesOrChecksumsGainsThem)
{
    const std::string id = Start().Id();
    Json unsealed = Json::Parse(Files::ReadText(File()));
    // Remove has to answer true, which also shows that an ordinary save carries a checksum.
    ASSERT_TRUE(unsealed.Remove("checksum"));
    const std::string saved = unsealed.Dump(2);
    Files::WriteText(File(), saved);
    Files::Delete(Backup());
    EXPECT_EQ(Start().Id(), id);
    // The new second copy is the old text character for character, still without a checksum. That
    // comes with the next change.
    EXPECT_EQ(Files::ReadText(Backup()), saved);

    // Each change is written to both, with its checksum.
    SocialAccount::Instance().SetDisplayName("Pip");
    EXPECT_EQ(Files::ReadText(Backup()), Files::ReadText(File()));
    EXPECT_TRUE(Json::Parse(Files::ReadText(File())).Contains("checksum"));
    Files::Delete(File());
    EXPECT_EQ(Start().DisplayName(), "Pip");
}

TEST_F(AccountFileTest, ReadingNeverWritesOverTheSecondCopy)
{
    const std::string id = Start().Id();
    const std::string second = Files::ReadText(Backup());
    // A first copy without a checksum that tells another account: nothing shows whether it is the damaged one.
    Json other = Json::Parse(second);
    // Without a checksum the file passes for an older save, so the edited id is accepted. Had the
    // checksum stayed, the edit would count as damage and the second copy would win.
    other.Remove("checksum");
    other["current"]["id"] = Json("g0123456789ab");
    Files::WriteText(File(), other.Dump(2));

    EXPECT_EQ(Start().Id(), "g0123456789ab");
    EXPECT_EQ(Files::ReadText(Backup()), second);
    // Whoever restores the second copy finds the account as it was.
    Files::Delete(File());
    EXPECT_EQ(Start().Id(), id);
}

TEST_F(AccountFileTest, APaidPurchaseOutlivesADamagedFile)
{
    constexpr const char* product = "glimmets.gems.small";
    // Nine cases: five for any file, three for purchases and the checksum.
    const std::vector<Damage> purchaseDamages =
        With(anyFileDamages,
             {FlipIn("orderId"), FlipIn("token"), {"a product that is not sold", [](const std::string&) {
                                                       return std::string(R"({"glimmets.gold":{"orderId":"x"}})");
                                                   }}});
    for (const Damage& damage : purchaseDamages)
    {
        SCOPED_TRACE(damage.kind);
        Platform::SetDataFolder(TempFolder() / ("purchase " + damage.kind));
        Start();
        Billing::Instance().CompletePurchase(product);
        Billing::Instance().Confirm();
        const std::filesystem::path file = PrivateFile("purchases.json");
        const std::string saved = Files::ReadText(file);
        Files::WriteText(file, damage.damage(saved));

        Start();
        // The purchase was confirmed but not finished, so it is still owed to the player and must
        // be there to restore.
        EXPECT_TRUE(Billing::Instance().Restore(product));
        EXPECT_EQ(Files::ReadText(file), saved);
    }
}

} // namespace
} // namespace device
