/*
 * Runs purchases from the tap to the server's books: a test starts an offer by its id, a callback
 * collects the results, and the player's balance is compared with the server's. What is bought for
 * gems is settled by the game server alone, while what is bought for money also waits for the
 * device's billing, which the tests confirm or cancel by hand. Faults put on the server stand for
 * lost, late or unreadable answers. The remaining tests need no player: they hand action sets,
 * products and XML straight to the code that reads them, and check how offers are laid out in
 * rows.
 */
#include "device/Billing.h"
#include "game/foundation/EventManager.h"
#include "game/publisher/sdk/EngineMessageHandler.h"
#include "game/publisher/sdk/NotificationCenter.h"
#include "game/store/PurchaseManager.h"
#include "game/store/PurchaseResponseListener.h"
#include "game/store/ui/UIStore.h"
#include "game/ui/buttons/ButtonLock.h"
#include "support/EngineTest.h"
#include "support/PlayerTest.h"

namespace glimmets
{

namespace
{

using EResult = PurchaseOffer::EResult;
using Results = std::vector<EResult>;
using Mishap = server::Fault::Kind;

// Expected balances are written as changes to this amount, so that 48 spent leaves 2 and a pack of
// 100 makes 150.
constexpr int StartingGems = 50;
// The billing's own id for what the offer "GemsSmall" sells; offers are looked up by the one,
// receipts by the other.
constexpr const char* SmallProduct = "glimmets.gems.small";

class PurchaseTest : public PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        Give(ItemIds::HardCurrency, StartingGems);
        Spawn<EngineMessageHandler>();
        Spawn<PurchaseResponseListener>();
        // The flag follows the lock's events rather than asking the lock, so it has to be
        // listening before a purchase starts.
        EventManager::RegisterToEvent(ButtonLock::lockEvent, [this] { isLocked = true; });
        EventManager::RegisterToEvent(ButtonLock::unlockEvent, [this] { isLocked = false; });
        OpenStore();
    }

    /// As a start of the game does.
    static void OpenStore()
    {
        Game::CreateStore();
        // Offers become ready some time after the store is created, so a test that started one at
        // once could find it missing or not ready.
        ASSERT_TRUE(Await([] { return IsReady("GemsLarge") && IsReady("Gumption20"); }));
    }

    static bool IsReady(const std::string& id)
    {
        // An id that is not known yet counts as not ready, which lets this be polled while the
        // store loads.
        const OfferPtr offer = Game::purchaseManager()->GetOffer(id);
        return offer && offer->Has(PurchaseOffer::ReadyForPurchase);
    }

    // Tells whether the purchase was taken up at all; how it ended comes later, through `results`.
    // The offer is not checked for null, so the store must be open and know the id.
    bool Start(const std::string& id)
    {
        results.clear();
        return Game::purchaseManager()->GetOffer(id)->StartPurchase(
            [this](EResult result) { results.push_back(result); }, "Test");
    }

    static void Pay()
    {
        // Confirming makes sense only once the purchase has reached the billing, which is some
        // time after the offer was started.
        ASSERT_TRUE(Await([] { return device::Billing::Instance().Pending() != nullptr; }));
        device::Billing::Instance().Confirm();
    }

    Results Outcome()
    {
        // A wait that runs out is not reported here: the list comes back empty and fails the
        // caller's comparison. The whole list is returned, so a second answer that is already
        // there fails it too.
        Await([this] { return !results.empty(); });
        return results;
    }

    void ExpectGems(int amount)
    {
        // The balance is compared first, so the receipt is asked for only once the gems are right.
        // The wait ends when the billing has nothing left to restore for the small pack either.
        EXPECT_TRUE(Await(
            [&] { return Me().HardCurrencyBalance() == amount && !device::Billing::Instance().Restore(SmallProduct); },
            1));
        EXPECT_EQ(AmountOnServer(ItemIds::HardCurrency), amount);
    }

    Results results;
    bool isLocked = false;
};

TEST_F(PurchaseTest, AnExchangeIsChargedOnceAndRefusedWithoutTheMeans)
{
    const int stamina = Me().GetInventoryAmount(ItemIds::Stamina);
    ASSERT_TRUE(Start("Gumption120"));
    EXPECT_TRUE(isLocked);
    // Turned down by the return value, as another exchange is still waiting for its answer.
    EXPECT_FALSE(Game::purchaseManager()->GetOffer("Gumption20")->StartPurchase({}, "Test"));
    EXPECT_EQ(Outcome(), Results{EResult::Succeeded});

    // The first exchange took 48 of the 50 gems. The 2 left are too few, which is told through the
    // callback and not by the return value.
    ASSERT_TRUE(Start("Gumption20"));
    EXPECT_EQ(Outcome(), Results{EResult::Failed});
    EXPECT_FALSE(isLocked);
    EXPECT_EQ(Me().GetInventoryAmount(ItemIds::Stamina), stamina + 120);
    ExpectGems(StartingGems - 48);
}

// Also in a paused battle, where the game's clock stands still.
TEST_F(PurchaseTest, AnExchangeWithoutAnAnswerEndsAtTheDeadline)
{
    Time::SetTimeScale(0);
    AddFault({.kind = Mishap::Fail, .match = "execActionSet", .response = {.body = "unreadable"}});
    ASSERT_TRUE(Start("Gumption20"));
    EXPECT_EQ(Outcome(), Results{EResult::Failed});
    EXPECT_FALSE(isLocked);

    // The delay has to outlast the deadline, or the reply would settle the exchange first.
    AddFault({.kind = Mishap::Delay, .match = "execActionSet", .delay = std::chrono::minutes(2)});
    ASSERT_TRUE(Start("Gumption20"));
    // Half a second short of the deadline nothing may have been told; the other half must bring
    // exactly one failure.
    Time::SkipRealtime(PurchaseOffer::ReplyDeadline - 0.5);
    Step(2);
    EXPECT_TRUE(results.empty());
    Time::SkipRealtime(0.5);
    Step(2);
    EXPECT_EQ(results, Results{EResult::Failed});
}

class InterruptedPurchaseTest : public PurchaseTest, public testing::WithParamInterface<Mishap>
{
};

TEST_P(InterruptedPurchaseTest, IsGrantedOnceAtTheNextStart)
{
    // Lasts until the faults are cleared, so that the retry below cannot get through either.
    AddFault({.kind = GetParam(), .match = "applyPurchase", .times = server::Fault::Always});
    ASSERT_TRUE(Start("GemsSmall"));
    Pay();
    EXPECT_EQ(Outcome(), Results{EResult::Incomplete});
    // An incomplete purchase keeps the buttons locked until it is retried, even if the retry fails
    // as well.
    EXPECT_TRUE(isLocked);
    PurchaseOffer::OfferWaitingForPurchase()->RetryPurchase();
    EXPECT_FALSE(isLocked);

    // The faults must go before the restart, or the receipt would fail again. One grant makes 150
    // gems; a second would make 250.
    Server().GetFaults().Clear();
    StartAgain();
    OpenStore();
    ExpectGems(StartingGems + 100);
}

// No notification follows a purchase that the store would not begin, so waiting for one would keep every button locked.
TEST_F(PurchaseTest, APurchaseThatTheStoreWillNotBeginFailsAtOnce)
{
    // Occupies the billing behind the offers' back, so that it will not begin another purchase.
    device::Billing::Instance().BeginPurchase("glimmets.gems.medium");
    ASSERT_TRUE(Await([] { return device::Billing::Instance().Pending() != nullptr; }));
    ASSERT_TRUE(Start("GemsSmall"));
    EXPECT_EQ(Outcome(), Results{EResult::Failed});
    EXPECT_FALSE(isLocked);
    EXPECT_FALSE(PurchaseOffer::OfferWaitingForPurchase());
    // This answer belongs to the medium pack, and must not add a second result to the small one's.
    device::Billing::Instance().Cancel();
    Step(3);
    EXPECT_EQ(results, Results{EResult::Failed});
}

INSTANTIATE_TEST_SUITE_P(Stages, InterruptedPurchaseTest, testing::Values(Mishap::DropRequest, Mishap::DropReply));

// The store forgets a purchase once it is finished; consuming belongs to the restore at the start.
TEST_F(PurchaseTest, APaidPurchaseIsFinishedWithTheStoreAndNotConsumed)
{
    // The center outlives the listener, and then skips it.
    struct Listener : Tracked
    {
        void Hear(const std::string& productId) { heard.push_back(productId); }
        std::vector<std::string> heard;
    } consumptions;
    for (const char* name : {"NOTIFICATION_PURCHASE_CONSUMPTION_SUCCEEDED", "NOTIFICATION_PURCHASE_CONSUMPTION_FAILED"})
        NotificationCenter::Instance().AddObserver({&consumptions, &Listener::Hear}, name);
    ASSERT_TRUE(Start("GemsSmall"));
    Pay();
    EXPECT_EQ(Outcome(), Results{EResult::Succeeded});
    ExpectGems(StartingGems + 100);
    // Gives a late notification time to arrive, as the list would also be empty if it were read
    // too early.
    Step(3);
    EXPECT_THAT(consumptions.heard, testing::IsEmpty());
}

TEST_F(PurchaseTest, AReceiptLeftByAKilledGameDoesNotDisturbTheNextPurchase)
{
    ASSERT_TRUE(Start("GemsSmall"));
    // The result is of no interest here, only that a paid receipt stays behind with the billing.
    AddFault({.kind = Mishap::DropRequest, .match = "applyPurchase", .times = server::Fault::Always});
    Pay();
    Outcome();
    StartAgain();
    OpenStore();
    ASSERT_TRUE(Start("GemsMedium"));

    Server().GetFaults().Clear();
    // The same receipt is delivered twice and may be granted once: 150 gems. The medium pack's
    // purchase, still open, must neither get a result from it nor lose its lock.
    device::Billing::Instance().Restore(SmallProduct);
    device::Billing::Instance().Restore(SmallProduct);
    ExpectGems(StartingGems + 100);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(isLocked);

    device::Billing::Instance().Cancel();
    EXPECT_EQ(Outcome(), Results{EResult::Canceled});
    EXPECT_FALSE(isLocked);
}

using OfferReadingTest = EngineTest;

// The defaults fit an action that names the item first and the amount second; a case that swaps
// them passes the types too.
Ambervault::Action ItemAction(std::string operation, std::string operand1, std::string operand2,
                              std::string operand1Type = "VIRTUAL_ITEM", std::string operand2Type = "CONSTANT_INT")
{
    Ambervault::Action action;
    action.operation = std::move(operation);
    action.operand1Type = std::move(operand1Type);
    action.operand1 = std::move(operand1);
    action.operand2Type = std::move(operand2Type);
    action.operand2 = std::move(operand2);
    return action;
}

TEST_F(OfferReadingTest, AnExchangeTakesItsGoodsAndItsCurrencyPriceFromItsActionSet)
{
    using enum ECurrencyType;
    const auto give = ItemAction("ADD", "INVENTORY.GUMPTION", "20");
    const auto pay = ItemAction("SUBTRACT", "INVENTORY.HARD_CURRENCY", "15");
    struct Case
    {
        const char* name;
        std::vector<Ambervault::Action> actions;
        bool givesItems;
        ECurrencyType expectedCurrency;
        float expectedPrice;
    };
    // An offer that cannot be read keeps its defaults, real money and a price of 0. An unknown
    // operation between the two hides the price after it but not the items before it, and of two
    // prices the later one stands: 15, not 900.
    const Case cases[] = {
        {"both", {give, pay}, true, InGame_Hard, 15},
        {"a single action", {give}, false, RealMoney, 0},
        {"the amount first",
         {ItemAction("ADD", "20", "INVENTORY.GUMPTION", "CONSTANT_INT", "VIRTUAL_ITEM"), pay},
         true,
         InGame_Hard,
         15},
        {"no currency", {give, ItemAction("SUBTRACT", "GEAR.helmet", "1")}, true, Invalid, 0},
        {"two items",
         {ItemAction("ADD", "INVENTORY.GUMPTION", "HERO.viking", "VIRTUAL_ITEM", "VIRTUAL_ITEM"), pay},
         false,
         RealMoney,
         0},
        {"another operation", {give, ItemAction("MULTIPLY", "INVENTORY.GUMPTION", "2"), pay}, true, RealMoney, 0},
        {"the later price", {give, ItemAction("SUBTRACT", "INVENTORY.CURRENCY", "900"), pay}, true, InGame_Hard, 15},
    };
    for (const Case& each : cases)
    {
        PurchaseOffer offer({"Gumption20", 1}, {.currencyType = PurchaseOfferData::CurrencyType::InGame});
        ActionSet actionSet;
        actionSet.actions = each.actions;
        offer.OnActionSetLoaded(actionSet);
        EXPECT_EQ(offer.Has(PurchaseOffer::HasItems), each.givesItems) << each.name;
        EXPECT_EQ(offer.Has(PurchaseOffer::HasPrice), each.expectedPrice > 0) << each.name;
        EXPECT_EQ(offer.PriceCurrencyType(), each.expectedCurrency) << each.name;
        EXPECT_EQ(offer.Price(), each.expectedPrice) << each.name;
        if (each.givesItems)
            EXPECT_EQ(offer.GetItemForSale(0).Quantity, 20) << each.name;
    }
}

TEST_F(OfferReadingTest, AProductIsSoldOnlyWhenItAddsOneThing)
{
    const auto give = ItemAction("ADD", "INVENTORY.HARD_CURRENCY", "100");
    // Adding the same thing twice is refused as well, so it is the number of actions that counts.
    const std::pair<std::vector<Ambervault::Action>, bool> cases[] = {
        {{give}, true}, {{give, give}, false}, {{ItemAction("SUBTRACT", "INVENTORY.HARD_CURRENCY", "100")}, false}};
    for (const auto& [actions, isSold] : cases)
    {
        Product product;
        product.defaultAction.emplace();
        product.defaultAction->actionSet.actions = actions;
        PurchaseOffer forMoney({"GemsSmall", 1}, {});
        EXPECT_EQ(forMoney.OnProductLoaded(product), isSold);
        EXPECT_EQ(forMoney.Has(PurchaseOffer::HasItems), isSold);
        // The same product is refused by an offer priced in the game's currency, even where the
        // one for money takes it.
        PurchaseOffer forGems({"GemsSmall", 1}, {.currencyType = PurchaseOfferData::CurrencyType::InGame});
        EXPECT_FALSE(forGems.OnProductLoaded(product));
    }
}

TEST(StoreLayoutTest, OffersFillRowsOfTwoAndThree)
{
    // No row of one is left over: 4 is split as 2 and 2, and 7 goes 2, then 2 of the remaining 5,
    // then 3.
    const std::vector<std::vector<int>> expected = {{1}, {2}, {3}, {2, 2}, {2, 3}, {3, 3}, {2, 2, 3}};
    for (size_t count = 1; count <= expected.size(); ++count)
    {
        std::vector<int> rows;
        for (int left = int(count); left > 0; left -= rows.back())
            rows.push_back(UIStore::NextRowLength(left));
        EXPECT_EQ(rows, expected[count - 1]);
    }
}

TEST(StoreLayoutTest, IncompleteGroupsAndOffersAreLeftOut)
{
    // Only "a" survives, though it is nested a level deeper. "unordered" has no display order,
    // "empty" has no offers, and the last group names an event's header and banner and is dropped
    // with its complete offer.
    const auto menu = PurchaseMenuData::CreateFromXml(XmlDocument::Parse(R"(<Store>
        <OfferGroup id="kept" displayOrder="2" subHeaderLocKey="K">
            <Offer configId="unordered"/><Nested><Offer configId="a" displayOrder="1"/></Nested></OfferGroup>
        <OfferGroup id="empty" displayOrder="1" subHeaderLocKey="K"/>
        <OfferGroup id="unscheduled" displayOrder="1" subHeaderLocKey="K" eventHeaderLocKey="E" eventBannerTexture="B">
            <Offer configId="b" displayOrder="1"/></OfferGroup></Store>)")
                                                          .Root());
    ASSERT_EQ(menu.value().OfferGroups.size(), 1u);
    ASSERT_EQ(menu->OfferGroups[0].offersList.size(), 1u);
    EXPECT_EQ(menu->OfferGroups[0].offersList[0].offerConfigId, "a");
}

} // namespace

} // namespace glimmets
