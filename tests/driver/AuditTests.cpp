/*
 * Shows a menu with one specimen of each fault beside sound elements, and checks that the
 * interface audit reports those faults and no others.
 */
#include "driver/Audit.h"
#include "support/InterfaceTest.h"

#include <gmock/gmock.h>

namespace engine
{
using InterfaceAudit = InterfaceTest;
using testing::ContainsRegex;

TEST_F(InterfaceAudit, NamesEachKindOfFaultAndNothingElse)
{
    // Under and Over are both left at the default position, which makes them overlap. Away is 80
    // wide around 310, so it reaches to 350 and past the screen's edge.
    Show(R"({"name":"Menu","children":[
        {"name":"Fine","position":[0,400,0],"components":{"Label":{"text":"Play"},"TouchArea":{},"Button":{}}},
        {"name":"Long","position":[0,300,0],"components":{"Label":{"size":[40,20],"text":"Far too many words"}}},
        {"name":"Key","position":[0,200,0],"components":{"Label":{"key":"NO_SUCH_KEY"}}},
        {"name":"Under","components":{"Label":{"text":"One"}}},
        {"name":"Over","components":{"Label":{"text":"Two"}}},
        {"name":"Icon","components":{"SpriteWidget":{"sprite":"Nothing"}}},
        {"name":"Tiny","components":{"Widget":{"size":10},"TouchArea":{},"Button":{}}},
        {"name":"Away","position":[310,0,0],"components":{"Widget":{"size":80},"TouchArea":{},"Button":{}}}]})");
    // The match is exact in number: six reports for eight elements. Fine must stay unmentioned,
    // and the overlap is reported once, under Over.
    EXPECT_THAT(driver::AuditInterface(),
                testing::UnorderedElementsAre(ContainsRegex("Long: .*overflows"), ContainsRegex("Key: .*raw text key"),
                                              ContainsRegex("Over: .*overlaps .*Under"),
                                              ContainsRegex("Icon: .*no sprite"), ContainsRegex("Tiny: .*too small"),
                                              ContainsRegex("Away: .*off the screen")));
}

} // namespace engine
