/*
 * Packs one animation file with five faulty entries and checks that each is reported, in the order
 * of the file, with its line and the word at fault.
 */
#include "engine/io/Files.h"
#include "packer/Packer.h"
#include "support/EngineTest.h"

#include <fmt/ranges.h>

namespace packer
{
namespace
{

using AnimationStepsTest = engine::EngineTest;

TEST_F(AnimationStepsTest, FaultsAreRefusedWithTheirLine)
{
    std::filesystem::create_directories(TempFolder() / "content");
    engine::Files::WriteText(TempFolder() / "content/Motion.yaml", R"(kind: clip
assets:
  Sound: { events: { 0.5: ForceVisibility }, self: { alpha: [0, 1] } }
  Misspelt: { extends: Sound, events: { 0.7: ForceVisibilty } }
  Unexpected: { events: { 0.5: ForceVisibility now } }
  NoField: { self: { alfa: 1 } }
  Graph: { kind: animator, states: { Idle: { clip: Sound, behaviours: { Nobody: {} } } } }
  Spark: { kind: template, emitters: { Bits: { brust: 3 } } }
)");
    const std::vector<std::string> faults =
        Pack({TempFolder() / "content", TempFolder() / "packed", {TempFolder() / "cache"}});

    const std::array culprits{"ForceVisibilty", "with an argument", "alfa", "Nobody", "brust"};
    ASSERT_EQ(faults.size(), culprits.size()) << fmt::format("{}", fmt::join(faults, "\n"));
    for (size_t i = 0; i < faults.size(); ++i)
    {
        EXPECT_NE(faults[i].find(fmt::format("Motion.yaml:{}", i + 4)), std::string::npos) << faults[i];
        EXPECT_NE(faults[i].find(culprits[i]), std::string::npos) << faults[i];
    }
}

} // namespace
} // namespace packer
