#include "game/devtools/cheats/CheatRegistrar.h"

#if GLIMMETS_DEVELOPER

#include "engine/platform/Platform.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/cheats/CheatHistory.h"
#include "support/EngineTest.h"

namespace glimmets::Cheats
{
namespace
{
RunState<int> level;

int Level(bool change)
{
    return *level += change ? 1 : 0;
}

void Fail()
{
    throw Error("no");
}

CheatItem::List Entries()
{
    return {std::make_shared<CheatItem>("Z", true, Fail), std::make_shared<CheatItem>("A", true, Fail)};
}

CHEAT_VALUE("Sample/Level", Level);
CHEAT("Sample/fail", Fail);
CHEAT_FOLDER("Sample/Entries", Entries);

class CheatRegistrarTest : public EngineTest
{
protected:
    CheatRegistrarTest() { Platform::SetDataFolder(TempFolder()); }
    ~CheatRegistrarTest() override { Platform::SetDataFolder({}); }

    static CheatItem& At(std::string_view path) { return Require(CheatRegistrar::GetItemInTree(path, false)); }
};

TEST_F(CheatRegistrarTest, ShowsOpenFoldersSortedExceptForMadeEntries)
{
    At("Sample").Execute();
    At("Sample/Entries").Execute();
    std::string rows;
    for (const auto& row : CheatRegistrar::GetVisibleTree())
    {
        if (row->Path().starts_with("Sample"))
            rows += fmt::format("{}{} ", row->Depth(), row->DisplayName());
    }
    EXPECT_EQ(rows, "1Sample 2Entries 3Z 3A 2fail 2Level ");
}

TEST_F(CheatRegistrarTest, RemembersTheLastCommandThatRan)
{
    At("Sample/Level").Execute();
    EXPECT_THROW(At("Sample/fail").Execute(), Error);

    const auto recent = CheatRegistrar::GetVisibleTree().front();
    EXPECT_TRUE(recent->IsHistory());
    EXPECT_EQ(recent->DisplayName(), "Sample/Level");
    EXPECT_EQ(recent->DisplayValue(), "1");
    EXPECT_EQ(CheatHistory().GetHistory(), std::vector<std::string>{"Sample/Level"});
}
} // namespace
} // namespace glimmets::Cheats

#endif
