/*
 * Checks how spent stamina comes back with time, by moving the game clock instead of waiting and
 * then counting the points still missing from the maximum. A recharge turns whole intervals since
 * the stored time stamp into points, so the tests watch both the amount and the stamp, across
 * restarts too. The last two tests watch on-screen meters while frames run.
 */
#include "engine/core/Clock.h"
#include "game/profile/InventoryMeter.h"
#include "support/PlayerTest.h"

namespace glimmets
{

namespace
{

class StaminaTest : public PlayerTest
{
protected:
    static GumptionManagerBase& Stamina() { return Me().Gumption(); }
    static int Missing() { return Stamina().Max() - Stamina().Current(); }

    // Waits for the network queue before moving the clock. A failed assertion here ends this
    // helper alone, and the calling test goes on with the clock unmoved.
    static void SkipIntervals(double intervals)
    {
        ASSERT_TRUE(AwaitIdle());
        Clock::Skip(TimeSpan::FromSeconds(intervals * Stamina().RechargeIntervalSec()));
    }
};

TEST_F(StaminaTest, RechargesByWholeIntervalsAcrossARestart)
{
    ASSERT_EQ(Stamina().Current(), Item<StaminaDatabaseItem>().defaultMaxStamina);
    Stamina().ConsumeStamina(10, "Test");
    // Of 2.6 intervals two count, so 10 missing become 8, and 0.6 stays in the time stamp.
    SkipIntervals(2.6);
    Stamina().RechargeStamina();
    EXPECT_EQ(Missing(), 8);

    // Spending again keeps the part of an interval that has passed.
    Stamina().ConsumeStamina(1, "Test");
    // The kept 0.6 and these 2.6 make 3.2 intervals: 9 missing less 3 is 6. Had spending restarted
    // the interval, 7 would be missing.
    SkipIntervals(2.6);
    StartAgain();
    EXPECT_EQ(Missing(), 6);

    SkipIntervals(1000);
    StartAgain();
    EXPECT_EQ(Missing(), 0);
    EXPECT_FALSE(Stamina().RechargeTimeStamp());
    EXPECT_EQ(AmountOnServer(ItemIds::Stamina), Stamina().Max());
}

TEST_F(StaminaTest, ATimeStampInTheFutureAddsNothingAndIsResetAtTheNextStart)
{
    Stamina().ConsumeStamina(5, "Test");
    // While the stamp lies ahead no interval has passed. The restart must bring it back to the
    // present, or the 1.1 intervals below would not earn their one point.
    Stamina().SetRechargeTimeStamp(Game::GetNow().AddDays(3));
    Stamina().RechargeStamina();
    ASSERT_TRUE(Save());
    StartAgain();
    EXPECT_EQ(Missing(), 5);
    SkipIntervals(1.1);
    Stamina().RechargeStamina();
    EXPECT_EQ(Missing(), 4);
}

TEST_F(StaminaTest, TimeSpentFullIsNotPaidBack)
{
    // Missing() is evaluated when a way is called, so each fill adds what that round lacks.
    const std::function<void()> waysToFill[] = {[] { Stamina().AddStamina(Missing(), "Test"); },
                                                [] { Stamina().RefillStamina("Test"); },
                                                [] { Me().AddInventory(ItemIds::Stamina, Missing(), "Test"); }};
    Stamina().ConsumeStamina(5, "Test");
    for (const auto& fill : waysToFill)
    {
        fill();
        EXPECT_FALSE(Stamina().RechargeTimeStamp());
        SkipIntervals(20);
        // Were the 20 full intervals counted, the recharge right after this would give all 5
        // points back. The 5 left missing also give the next round something to fill.
        Stamina().ConsumeStamina(5, "Test");
        Stamina().RechargeStamina();
        EXPECT_EQ(Missing(), 5);
    }
}

TEST_F(StaminaTest, AnEventsStaminaHasItsOwnMaximumAndTimeStamp)
{
    GumptionManager<EventStaminaDatabaseItem> event(Me(), "INVENTORY.EVENT_GUMPTION_1");
    Stamina().AddMaxStamina(5, "Test");
    EXPECT_EQ(Missing(), 0);
    EXPECT_EQ(event.Max(), Item<EventStaminaDatabaseItem>().defaultMaxStamina);
    event.ConsumeStamina(1, "Test");
    EXPECT_TRUE(event.RechargeTimeStamp());
    EXPECT_FALSE(Stamina().RechargeTimeStamp());

    // Puts the next point 65.999 seconds ahead. The countdown cuts fractions off, giving 01:05, or
    // 01:04 if a second boundary passes first.
    event.SetRechargeTimeStamp(Game::GetNow().AddSeconds(65.999 - event.RechargeIntervalSec()));
    EXPECT_THAT(event.RechargeCountDown(), testing::AnyOf("01:04", "01:05"));
}

TEST_F(StaminaTest, AMeterShowsTheCountdownAndDrivesTheRecharge)
{
    Stamina().ConsumeStamina(1, "Test");
    const Handle<SceneObject> meter = Instantiate(Templates::Build(Json::Parse(R"({"name": "Meter",
        "components": {"GumptionMeter": {"gumptionCountLabel": "$Count", "gumptionRefreshTimeLabel": "$Time"}},
        "children": [{"name": "Count", "components": {"Label": {}}}, {"name": "Time", "components": {"Label": {}}}]})")));
    const std::vector<Handle<Label>> labels = meter->GetComponentsInChildren<Label>();
    RunFor(0.1f);
    EXPECT_EQ(labels[0]->Text(), fmt::format("{}/{}", Stamina().Max() - 1, Stamina().Max()));
    EXPECT_THAT(labels[1]->Text(), testing::ContainsRegex("[0-9][0-9]:[0-9][0-9]"));

    // The test makes no recharge call of its own here, so the point must come from the meter as
    // frames run.
    SkipIntervals(1);
    RunFor(0.6f);
    EXPECT_EQ(labels[0]->Text(), fmt::format("{0}/{0}", Stamina().Max()));
    EXPECT_FALSE(labels[1]->IsActiveAndEnabled());
}

TEST_F(PlayerTest, AMeterCountsThroughAChangeWithoutPassingIt)
{
    const Handle<SceneObject> object = SceneObject::Create("Meter");
    // Kept inactive until the item id and label are set, so the meter does not start without them.
    object->SetActive(false);
    const auto label = object->AddComponent<Label>();
    const auto meter = object->AddComponent<InventoryMeter>();
    meter->inventoryId = ItemIds::SoftCurrency;
    meter->inventoryItemLabel = label;
    object->SetActive(true);

    Me().AddInventory(ItemIds::SoftCurrency, 12345, "Test");
    RunFor(0.5f);
    EXPECT_THAT(label->Text(), testing::Not(testing::AnyOf("0", "12,345")));
    RunFor(0.6f);
    // The further frames would show a count that runs past its target.
    for (int frame = 0; frame < 3; ++frame, Step())
        EXPECT_EQ(label->Text(), "12,345");
}

} // namespace

} // namespace glimmets
