/*
 * Checks that reported events keep to a size limit and that the session summary adds up tile
 * results. Events are read back from the log file on the device, while the summary is inspected as
 * JSON directly.
 */
#include "game/devtools/analytics/Reporting.h"

#include "device/DeviceSettings.h"
#include "engine/core/Strings.h"
#include "game/devtools/analytics/SessionReporting.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace glimmets::Reporting
{
namespace
{

using testing::HasSubstr;
using ReportingTest = WorldTest;

// The log holds one JSON event per line, so the last line is the newest. At least one event must
// have been reported.
Json LastEvent()
{
    return Json::Parse(Strings::Lines(Files::ReadText(device::PrivateFile("analytics.jsonl"))).back());
}

TEST_F(ReportingTest, AnEventOverTheLimitIsReplacedByOneAboutItsSize)
{
    // Pads the value so that the whole JSON has the given length: the empty shell takes 14
    // characters, which leaves 1186 for a length of 1200.
    const auto padded = [](size_t length) {
        return ZRVObject("a", {{"b", std::string(length - std::string_view(R"({"a":{"b":""}})").size(), 'x')}});
    };
    Report("Big.Event", {padded(1200)});
    EXPECT_EQ(LastEvent()["details1"], "big_event");
    Report("Big.Event", {padded(1201)});
    EXPECT_EQ(LastEvent()["details1"], "size_limit");
    EXPECT_THAT(LastEvent().Dump(), HasSubstr("1201"));
    EXPECT_THROW(Report("twice", {EconZRVObject(), EconZRVObject()}), ArgumentError);
}

TEST_F(ReportingTest, TheSessionSummaryCountsOnlyTilesThatWerePlayed)
{
    // Before any tower tile is played, -1 stands for none reached.
    EXPECT_EQ(SessionZRVObject().Members()["events"]["tower"]["reached"], -1);
    Tile("Campaign.Map1.T1").Stats().IncrementWins();
    Tile("Towers.Spire.T1").Stats().IncrementWins();
    Tile("Towers.Spire.T2").Stats().IncrementLosses();

    const Json session = SessionZRVObject().Members();
    EXPECT_EQ(session["pve"].Dump(), R"({"won":1,"lost":0,"surrender":0})");
    EXPECT_EQ(session["events"]["tower"].Dump(), R"({"won":1,"lost":1,"surrender":0,"reached":1})");
    EXPECT_EQ(session["events"]["quest"].Dump(), R"({"seen":2,"complete":1})");
}

} // namespace
} // namespace glimmets::Reporting
