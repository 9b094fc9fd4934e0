// What a screen says a purchase, a pull or a claim costs and gives, held against what the server's account gains and
// loses when the player goes ahead.
#include "driver/SceneSearch.h"
#include "driver/TapTarget.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/battle/BattleManager.h"
#include "game/devtools/BattleShortcut.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/items/gummies/ui/UIGummySelect.h"
#include "game/maps/data/BaseTileData.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/net/services/EventScheduleService.h"
#include "game/profile/ItemIds.h"
#include "game/profile/User.h"
#include "game/profile/rewards/RewardFactory.h"
#include "game/profile/rewards/VirtualItemReward.h"
#include "game/profile/rewards/ui/RewardListPopup.h"
#include "game/profile/rewards/ui/UIMissionRewardNode.h"
#include "game/publisher/AmbServer.h"
#include "game/ui/menus/MenuManager.h"
#include "server/LocalServer.h"
#include "support/GummyTaps.h"
#include "support/StockPlayerTest.h"

#include <fmt/ranges.h>
#include <regex>

namespace glimmets
{
namespace
{

using Amounts = std::map<std::string, int>;

// The items whose amounts moved, by how much.
Amounts Changes(const Holdings& before, const Holdings& after)
{
    Amounts changes;
    for (const auto& [item, amount] : after.items)
        if (const auto was = before.items.find(item); amount != (was == before.items.end() ? 0 : was->second))
            changes[item] = amount - (was == before.items.end() ? 0 : was->second);
    for (const auto& [item, amount] : before.items)
        if (!after.items.contains(item) && amount != 0)
            changes[item] = -amount;
    return changes;
}

std::string Text(const SceneObject& object)
{
    const Handle<Label> label = object.GetComponentInChildren<Label>();
    return label ? label->Text() : "(no text at " + object.Name() + ")";
}

std::string Text(const std::string& place)
{
    return Text(*driver::FindActive(place).at(0));
}

int Number(std::string text)
{
    std::erase(text, ',');
    return std::stoi(text);
}

// The item that the picture beside a price stands for.
std::string PricedIn(const std::string& place)
{
    const std::map<std::string, std::string> pictures{{"IAP_HardCurrency_01", ItemIds::HardCurrency},
                                                      {"SoftCurrency_1", ItemIds::SoftCurrency}};
    const std::map<std::string, std::string> icons{{"Icon_Gem", ItemIds::HardCurrency},
                                                   {"Icon_Coin", ItemIds::SoftCurrency}};
    for (const auto& holder : driver::FindActive(place))
    {
        for (const auto& widget : holder->GetComponentsInChildren<TextureWidget>())
            for (const auto& [picture, item] : pictures)
                if (widget->MainTexture() && widget->MainTexture()->Name().find(picture) != std::string::npos)
                    return item;
        for (const auto& widget : holder->GetComponentsInChildren<SpriteWidget>())
            if (const auto icon = icons.find(widget->SpriteName()); icon != icons.end())
                return icon->second;
    }
    return "no known picture at " + place;
}

// The captions of the open reward list's rows, in order.
std::vector<std::string> RowsShown()
{
    std::vector<std::string> rows;
    for (const auto& list : driver::FindActive("RewardListPopup"))
        for (const auto& row : list->GetComponentsInChildren<RewardListItem>())
            rows.push_back(Text(row->GetObject()));
    std::ranges::sort(rows);
    return rows;
}

Amounts Gains(const Amounts& changes)
{
    Amounts gains;
    for (const auto& [item, amount] : changes)
        if (amount > 0)
            gains[item] = amount;
    return gains;
}

// What the account holds, as the server has it, with the meters that the game keeps on its own and has not yet
// saved, so that their first save is not taken for a gain.
Holdings Settled(const Holdings& onServer)
{
    Holdings holdings = onServer;
    for (const VirtualItem& item : NetworkManager::DataServer()->Inventory().GetItemsByPrefix("INVENTORY."))
        holdings.items.try_emplace(item.id, item.amount);
    return holdings;
}

class ShownAndGivenTest : public StockPlayerTest
{
protected:
    ShownAndGivenTest() : StockPlayerTest("veteran") {}
};

// Buys each offer in view and returns the amounts and goods of those bought. One bought for gems or coins takes the
// price on its cell, in the currency that its icon shows; one bought with money asks the billing service for the price
// on its cell. Each gives the amount and the goods that its cell names, and nothing else.
std::vector<std::string> BuyEachOfferInView(driver::Driver& game, const std::function<Holdings()>& onServer)
{
    std::vector<std::string> bought;
    const size_t cells = driver::FindActive("UIMerchandiseButton").size();
    for (size_t i = 1; i <= cells; ++i)
    {
        const std::string cell = fmt::format("UIMerchandiseButton#{}", i);
        const bool forMoney = !driver::FindActive(cell + "/Cash/Label").empty();
        // The list keeps a few cells ready beyond its edges.
        if ((!forMoney && driver::FindActive(cell + "/Cost/Label").empty()) || !driver::TapTarget::Find(cell).pixel)
            continue;
        SCOPED_TRACE(Text(cell + "/Amount") + " " + Text(cell + "/Goods"));
        const int amount = Number(Text(cell + "/Amount"));
        const std::string goods = Text(cell + "/Goods");
        const Holdings before = onServer();
        if (forMoney)
        {
            const std::string price = Text(cell + "/Cash/Label");
            game.Tap(cell);
            game.Wait("BillingSheet/Price");
            EXPECT_EQ(Text("BillingSheet/Price"), price);
            game.Tap("BillingSheet/Buy");
        }
        else
        {
            game.Tap(cell);
            game.Wait("UIPurchaseConfirmPopup");
            // The price on the cell, in the currency of its icon.
            const std::string price = Text("ConfirmPopup/Price");
            const bool inGems = PricedIn(cell + "/Cost") == ItemIds::HardCurrency;
            EXPECT_NE(price.find(" " + Text(cell + "/Cost/Label") + (inGems ? " Gems" : " Coins")), std::string::npos)
                << price;
            game.Tap("Yes");
        }
        game.Wait("ConfirmPopup/Frame/Footer/OK");
        EXPECT_EQ(Text("ConfirmPopup/Amount"), Text(cell + "/Amount") + " " + goods);
        game.Tap("OK");
        game.WaitUntilGone("ConfirmPopup");
        Amounts changes = Changes(before, onServer());
        EXPECT_EQ(changes.size(), forMoney ? 1u : 2u) << fmt::format("{}", changes);
        if (Gains(changes).empty())
            continue;
        if (!forMoney)
        {
            const std::string currency = PricedIn(cell + "/Cost");
            EXPECT_EQ(changes[currency], -Number(Text(cell + "/Cost/Label")))
                << currency << fmt::format(" {}", changes);
        }
        const auto [item, gain] = *Gains(changes).begin();
        EXPECT_EQ(gain, amount) << item;
        EXPECT_EQ(LocalizeUtils::GetString(item), goods) << item;
        bought.push_back(Text(cell + "/Amount") + " " + goods);
    }
    return bought;
}

// Every offer of the store, the weekend market's and the gems for money among them.
TEST_F(ShownAndGivenTest, EachStoreOfferTakesItsPriceAndGivesWhatItsCellNames)
{
    const auto market = NetworkManager::Service<EventScheduleService>()->GetStatus("store.weekendMarket");
    ASSERT_TRUE(market);
    if (!market->isActive)
        game.Skip(market->timeToStatusChange.TotalSeconds() + 60);
    game.Tap("Store");
    game.Wait("UIStore");
    game.Wait("UIStoreItemEventHeader");
    std::set<std::string> bought;
    for (const char* tab : {"", "Gems", "Stamina", "Coins"})
    {
        if (*tab)
            game.Tap(tab);
        game.Run(0.5f);
        for (const std::string& offer : BuyEachOfferInView(game, [&] { return OnServer(); }))
            bought.insert(offer);
    }
    // Each offer of the store, once at least.
    EXPECT_EQ(bought.size(), 13u) << fmt::format("{}", bought);
}

// Each row of reward lists, counted to the item gained whose caption it is; a row that names nothing gained counts
// under its own caption.
Amounts CountRows(const std::vector<std::string>& rows, const Amounts& gains)
{
    Amounts counted;
    for (const std::string& row : rows)
    {
        const size_t space = row.find(' ');
        std::string number = row.substr(0, space);
        std::erase(number, ',');
        const bool counts = !number.empty() && std::ranges::all_of(number, ::isdigit);
        const int amount = counts ? std::stoi(number) : 1;
        const auto item = std::ranges::find_if(gains, [&](const auto& gain) {
            // A level's rise of the gumption's top is kept apart from the reward that gives it.
            const std::string id = gain.first == ItemIds::MaxStamina ? "INVENTORY.GUMPTION_MAX" : gain.first;
            const RewardPtr reward = RewardFactory::Create({id, amount}, ERewardSource::None);
            return reward && reward->Caption() == row;
        });
        counted[item != gains.end() ? item->first : "(row) " + row] += amount;
    }
    return counted;
}

// Each row is captioned once its reward has popped in.
bool AllRowsCaptioned()
{
    return std::ranges::none_of(RowsShown(), [](const std::string& row) { return row.starts_with("(no text"); });
}

// The reward list after a pull or a claim shows, by count and name, what the account gained.
void ExpectTheListToShow(driver::Driver& game, const Amounts& changes)
{
    game.Wait("RewardListPopup/Continue", 20);
    game.RunUntil([] { return AllRowsCaptioned(); }, 30);
    const Amounts gains = Gains(changes);
    EXPECT_EQ(CountRows(RowsShown(), gains), gains) << fmt::format("{}", RowsShown());
    game.Tap("RewardListPopup/Continue");
    game.WaitUntilGone("RewardListPopup");
}

// A card with tickets shows how many are left and a pull takes one; without them it shows the price that a pull then
// takes. The rewards that the pull lists are what the account gains.
TEST_F(ShownAndGivenTest, EachPortalTakesWhatItsCardShowsAndListsWhatItGives)
{
    for (const std::string card : {"Soft", "Hard"})
        for (const bool free : {true, false})
        {
            SCOPED_TRACE(card + (free ? " with tickets" : " without tickets"));
            game.Tap("Portals");
            game.Wait("PortalPullMenu");
            game.Run(1);
            const std::string button = card + (free ? "/Free" : "/Paid");
            ASSERT_FALSE(driver::FindActive(button).empty());
            const int shown = Number(Text(card + "/Cost/Price"));
            const Holdings before = Settled(HoldingsInGame(OnServer()));
            game.Tap(button);
            game.Back();
            game.Wait("RewardListPopup");
            ASSERT_TRUE(game.RunUntil([] { return !NetworkManager::IsBusy(); }, 10));
            const Holdings after = OnServer();
            ExpectSameHoldings(after, HoldingsInGame(after));
            const Amounts changes = Changes(before, after);
            Amounts spent;
            for (const auto& [item, amount] : changes)
                if (amount < 0)
                    spent[item] = amount;
            ASSERT_EQ(spent.size(), 1u) << fmt::format("{}", changes);
            const auto [item, amount] = *spent.begin();
            if (free)
            {
                EXPECT_EQ(amount, -1);
                EXPECT_EQ(before.items.at(item), shown);
            }
            else
                EXPECT_EQ(amount, -shown);
            ExpectTheListToShow(game, changes);
            game.Back();
            game.Wait("LandingPage");
            // The next round of this card pays.
            if (free)
                Game::user()->RemoveInventory(item, Game::user()->GetInventoryAmount(item), "test");
        }
}

Amounts Spent(const Amounts& changes)
{
    Amounts spent;
    for (const auto& [item, amount] : changes)
        if (amount < 0)
            spent[item] = -amount;
    return spent;
}

// What a hero's page showed for its next step, and what taking the step took.
struct Step
{
    std::multiset<int> shown;
    Amounts spent;
};

// A star takes the coins on its button and the shards that the tab counts towards it; an evolution takes the amounts
// that its cards need, and nothing else.
TEST_F(ShownAndGivenTest, AStarAndAnEvolutionTakeWhatTheirTabsShow)
{
    const auto takeStep = [&](const std::string& button, std::multiset<int> shown) {
        const Holdings before = Settled(HoldingsInGame(OnServer()));
        game.Tap(button);
        game.Wait("HeroUpgradeSequence");
        game.Back();
        game.Wait("HeroUpgradeSequence/Continue", 5);
        game.Tap("HeroUpgradeSequence/Continue");
        game.WaitUntilGone("HeroUpgradeSequence", 5);
        EXPECT_TRUE(game.RunUntil([] { return !NetworkManager::IsBusy(); }, 10));
        const Holdings after = OnServer();
        ExpectSameHoldings(after, HoldingsInGame(after));
        return Step{std::move(shown), Spent(Changes(before, after))};
    };
    const auto amounts = [](const Amounts& spent) {
        std::multiset<int> amounts;
        for (const auto& [item, amount] : spent)
            amounts.insert(amount);
        return amounts;
    };
    for (const std::string hero : {"viking", "astro", "blizzard"})
    {
        SCOPED_TRACE(hero);
        HeroDetailMenu::Open(hero, HeroDetailMenu::PanelType::StarUp);
        game.Wait("StarUp");
        game.Run(1);
        const std::string shards = Text("StarUpPanel/Progress/Details/Shards");
        const Step star =
            takeStep("StarUp", {Number(Text("StarUp/Price")), Number(shards.substr(shards.find('/') + 1))});
        EXPECT_EQ(amounts(star.spent), star.shown) << fmt::format("{}", star.spent);
        EXPECT_TRUE(star.spent.contains(ItemIds::SoftCurrency)) << fmt::format("{}", star.spent);
        game.Back();
        game.WaitUntilGone("HeroDetailMenu");

        HeroDetailMenu::Open(hero, HeroDetailMenu::PanelType::Evo);
        game.Wait("Evolve");
        game.Run(1);
        std::multiset<int> needed;
        for (const auto& card : driver::FindActive("EvoPanel/Costs/Amounts/Needed"))
            needed.insert(Number(Text(*card).substr(1)));
        const Step evolution = takeStep("Evolve", needed);
        EXPECT_EQ(amounts(evolution.spent), evolution.shown) << fmt::format("{}", evolution.spent);
        for (const auto& [item, amount] : evolution.spent)
            EXPECT_TRUE(item.starts_with("EVOMATERIALS.")) << item;
        game.Back();
        game.WaitUntilGone("HeroDetailMenu");
    }
}

// Upgrading gear takes the coins on its button and the parts that its cards count towards it; selling gear or gummies
// gives the coins on the sale's button; feeding takes only the gummy fed.
TEST_F(ShownAndGivenTest, GearAndGummiesCostAndFetchWhatTheirButtonsShow)
{
    const auto settledChanges = [&](const Holdings& before) {
        EXPECT_TRUE(game.RunUntil([] { return !NetworkManager::IsBusy(); }, 10));
        const Holdings after = OnServer();
        ExpectSameHoldings(after, HoldingsInGame(after));
        return Changes(before, after);
    };
    HeroDetailMenu::Open("viking");
    game.Tap("GearTab");
    game.Run(1);
    game.Tap("GearPanel/Slot2");
    game.Tap("PotLid");
    game.Tap("Equip");
    game.Run(1);
    game.Tap("EquippedPanel/Upgrade");
    game.Wait("HeroGearUpgradeMenu");
    game.Run(1);
    const std::string parts = Text("Needs/MaterialItem/Count");
    const Amounts upgradeShown{{ItemIds::SoftCurrency, Number(Text("Offer/Upgrade/Price"))},
                               {"MATERIALS.SLOT2_PART", Number(parts.substr(parts.find('/') + 1))}};
    EXPECT_EQ(Text("Needs/MaterialItem/Name"), LocalizeUtils::GetString("SLOT2_PART"));
    Holdings before = OnServer();
    game.Tap("Offer/Upgrade");
    Amounts changes = settledChanges(before);
    // The piece itself becomes the piece of the next level.
    EXPECT_EQ(changes["GEAR.PotLid_1"], -1);
    EXPECT_EQ(changes["GEAR.PotLid_2"], 1);
    std::erase_if(changes, [](const auto& change) { return change.first.starts_with("GEAR."); });
    EXPECT_EQ(Spent(changes), upgradeShown) << fmt::format("{}", changes);
    game.Tap("HeroGearUpgradeMenu/Close");
    game.WaitUntilGone("HeroGearUpgradeMenu");

    game.Tap("IronShield");
    game.Tap("Recycle");
    game.Wait("HeroGearRecycleMenu/Frame/Body/Sell/Price");
    const int salePrice = Number(Text("HeroGearRecycleMenu/Frame/Body/Sell/Price"));
    before = OnServer();
    game.Tap("HeroGearRecycleMenu/Frame/Body/Sell");
    changes = settledChanges(before);
    EXPECT_EQ(changes, (Amounts{{ItemIds::SoftCurrency, salePrice}, {"GEAR.IronShield_1", -1}}));
    game.WaitUntilGone("HeroGearRecycleMenu");
    for (int backs = 0; backs < 4 && !driver::FindActive("HeroDetailMenu").empty(); ++backs)
    {
        game.Back();
        game.Run(0.5f);
    }

    HeroDetailMenu::Open("viking");
    game.Tap("Feed");
    game.Wait("HeroImprovementPanel");
    game.Run(0.6f);
    game.TapAt({0.15f, 0.7f});
    before = OnServer();
    game.Tap("Eat");
    changes = settledChanges(before);
    ASSERT_EQ(changes.size(), 1u) << fmt::format("{}", changes);
    EXPECT_TRUE(changes.begin()->first.starts_with("GUMMIES.")) << fmt::format("{}", changes);
    EXPECT_EQ(changes.begin()->second, -1);
    game.Tap("Done");
    game.WaitUntilGone("HeroImprovementPanel");
    game.Back();
    game.WaitUntilGone("HeroDetailMenu");

    MenuManager::Instance().Push<UIGummySelect>();
    AskToSellAnEarthJumboGummy(game);
    game.Tap("More");
    game.Run(0.3f);
    const int gummyPrice = Number(Text("UIGummySellPopup/Frame/Footer/Sell/Price"));
    const std::string chosen = Text("UIGummySellPopup/Frame/Body/Choice/Number");
    before = OnServer();
    game.Tap("UIGummySellPopup/Sell");
    changes = settledChanges(before);
    EXPECT_EQ(changes, (Amounts{{ItemIds::SoftCurrency, gummyPrice},
                                {"GUMMIES.Earth_LRG", -Number(chosen.substr(0, chosen.find('/')))}}));
}

// The sum of the numbers that a saved record, as the server has it, holds under one field name, whether the record is
// written as JSON or as XML.
int RecordSum(server::LocalServer& server, const std::string& key, const std::string& field)
{
    std::string text;
    const server::AccountId id = NetworkManager::DataServer()->UserId();
    server.Transact(
        [&](server::Context& context) { text = server::Account(context, id).RecordText(key).value_or(""); });
    const std::regex number(field + R"([^0-9<-]{0,24}(-?[0-9]+))");
    int sum = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator(); ++match)
        sum += std::stoi((*match)[1]);
    return sum;
}

// A skill's upgrade takes the coins that its panel shows and raises the skill by one level; more gummy slots take the
// coins on their button and add the slots that it names.
TEST_F(ShownAndGivenTest, ASkillUpgradeAndGummySlotsTakeWhatTheirButtonsShow)
{
    const auto settledChanges = [&](const Holdings& before) {
        EXPECT_TRUE(game.RunUntil([] { return !NetworkManager::IsBusy(); }, 10));
        const Holdings after = OnServer();
        ExpectSameHoldings(after, HoldingsInGame(after));
        return Changes(before, Settled(after));
    };
    HeroDetailMenu::Open("viking", HeroDetailMenu::PanelType::Skills);
    game.Tap("Skill1");
    game.Wait("HeroSkillDetailPanel");
    game.Run(0.5f);
    const int skillPrice = Number(Text("HeroSkillDetailPanel/Cost/Label"));
    const std::string skillCurrency = PricedIn("HeroSkillDetailPanel/Cost");
    const int levels = RecordSum(Server(), "GlimmetSkillsProfileData.viking", "Level");
    Holdings before = Settled(OnServer());
    game.Tap("Upgrade");
    EXPECT_EQ(settledChanges(before), (Amounts{{skillCurrency, -skillPrice}}));
    EXPECT_EQ(RecordSum(Server(), "GlimmetSkillsProfileData.viking", "Level"), levels + 1);
    game.Tap("HeroSkillDetailPanel/Close");
    game.WaitUntilGone("HeroSkillDetailPanel");
    game.Back();
    game.WaitUntilGone("HeroDetailMenu");

    MenuManager::Instance().Push<UIGummySelect>();
    game.Wait("UIGummySelect");
    game.Run(0.5f);
    game.Tap("Overflow");
    game.Run(0.5f);
    game.Tap("Slots");
    game.Wait("UIAddGummyInventory");
    game.Run(0.5f);
    const int slotsPrice = Number(Text("UIAddGummyInventory/Buy/Price"));
    const std::string slotsCurrency = PricedIn("UIAddGummyInventory/Buy");
    const std::string offered = Text("UIAddGummyInventory/Buy/Label");
    const int slots = RecordSum(Server(), "UserProfileData.User", "maxGummies");
    before = Settled(OnServer());
    game.Tap("Buy");
    game.WaitUntilGone("UIAddGummyInventory");
    EXPECT_EQ(settledChanges(before), (Amounts{{slotsCurrency, -slotsPrice}}));
    const int added = RecordSum(Server(), "UserProfileData.User", "maxGummies") - slots;
    EXPECT_GT(added, 0);
    EXPECT_EQ(offered, LocalizeUtils::GetString("ADD_GUMMY_SLOT", added));
}

class ShopperTest : public StockPlayerTest
{
protected:
    ShopperTest() : StockPlayerTest("shopper")
    {
        game.Tap("AdvertMenu/Continue");
        game.WaitUntilGone("AdvertMenu");
    }
};

// The quick refill before a battle takes the gems on its button and gives the gumption that it names; the bonus for
// every daily mission gives what its button shows.
TEST_F(ShopperTest, TheRefillAndTheDailyBonusGiveWhatTheirButtonsShow)
{
    game.Tap("Battle");
    game.Tap("Campaign");
    game.Wait("CampaignHexMapMenu");
    game.Run(1);
    game.TapAt({0.5f, 0.59f});
    game.Tap("Attack");
    game.Tap("Play");
    game.Wait("PointOfPurchasePopup/Exchange");
    game.Run(0.5f);
    const std::string exchange = "PointOfPurchasePopup/Exchange";
    const int price = Number(Text(exchange + "/Price"));
    const std::string currency = PricedIn(exchange);
    const std::string details = Text("PointOfPurchasePopup/Bottom/Details");
    const Holdings before = Settled(OnServer());
    game.Tap("Exchange");
    game.Wait("ConfirmPopup/Frame/Footer/OK");
    ASSERT_TRUE(game.RunUntil([] { return !NetworkManager::IsBusy(); }, 10));
    const Amounts changes = Changes(before, Settled(OnServer()));
    ASSERT_EQ(changes.size(), 2u) << fmt::format("{}", changes);
    EXPECT_EQ(changes.at(currency), -price) << fmt::format("{}", changes);
    const auto [item, gain] = *Gains(changes).begin();
    EXPECT_EQ(item, ItemIds::Stamina);
    EXPECT_EQ(details, LocalizeUtils::GetString("POP_EXCHANGE_DETAIL_GUMPTION", gain));
    EXPECT_EQ(Text("ConfirmPopup/Amount"), LocalizeUtils::GetString("INVENTORY.GUMPTION_P", gain));
    game.Tap("OK");
    game.Wait("ArenaHUDMenu", 60);
    game.Restart();
    game.Wait("AdvertMenu");
    game.Tap("AdvertMenu/Continue");
    game.WaitUntilGone("AdvertMenu");

    game.Tap("Dailies");
    game.Wait("DailyMissionsMenu");
    for (int mission = 0; mission < 7; ++mission)
    {
        game.Tap("Collect");
        game.Wait("RewardListPopup/Continue");
        game.Tap("RewardListPopup/Continue");
        game.WaitUntilGone("RewardListPopup");
    }
    game.Wait("FinalReward/Claim");
    const int bonus = Number(Text("FinalReward/Claim/Price"));
    const std::string bonusCurrency = PricedIn("FinalReward/Claim");
    const Holdings beforeBonus = Settled(OnServer());
    game.Tap("Claim");
    ASSERT_TRUE(game.RunUntil([] { return !NetworkManager::IsBusy(); }, 10));
    EXPECT_EQ(Changes(beforeBonus, Settled(OnServer())), (Amounts{{bonusCurrency, bonus}}));
}

class MailTest : public StockPlayerTest
{
protected:
    MailTest() : StockPlayerTest("shopper") {}
};

TEST_F(MailTest, ACollectedLetterListsWhatTheAccountGained)
{
    game.Tap("AdvertMenu/Continue");
    game.WaitUntilGone("AdvertMenu");
    game.Tap("Menu");
    game.Tap("Icon_Mail");
    game.Wait("Letter/Collect");
    const Holdings before = Settled(OnServer());
    game.Tap("Letter/Collect");
    game.Wait("RewardListPopup");
    const Holdings after = OnServer();
    ExpectSameHoldings(after, HoldingsInGame(after));
    const Amounts changes = Changes(before, after);
    EXPECT_FALSE(changes.empty());
    ExpectTheListToShow(game, changes);
}

// The lists after a won mission, the mission's rewards and, on its first win, its first clear bonus, show together
// what the account gained. A short list shows each drop on a row of its own, so coins may take two rows.
TEST_F(ShownAndGivenTest, TheListsAfterAWonMissionShowWhatTheAccountGained)
{
    for (const char* tile : {"Campaign.Map1.T1", "Campaign.Map1.T2", "Campaign.Map2.T3", "Campaign.Map3.T4"})
        for (const int win : {1, 2})
        {
            SCOPED_TRACE(fmt::format("{}, win {}", tile, win));
            game.Run(1);
            // What the mission's panel shows, by picture.
            std::set<std::string> previewed;
            for (const RewardPtr& reward :
                 Require(BattleManager::Data()->GetTile(tile), tile).GetMostSignificantPossibleRewards(12))
                if (const auto item = std::dynamic_pointer_cast<VirtualItemReward>(reward))
                    previewed.insert(item->AmbItemName());
            const Holdings before = Settled(HoldingsInGame(OnServer()));
            BattleShortcut::Begin({.tile = tile, .autoPlay = true});
            game.Wait("PostBattleXPMenu", 600);
            std::vector<std::string> rows, levelRows, headers;
            while (!driver::FindActive("QuickNav/Next").empty())
            {
                game.Tap("QuickNav/Next");
                game.Run(1);
                // The level-up fanfare shows the rewards of each level gained.
                for (const auto& fanfare : driver::FindActive("LevelUpFanfare"))
                {
                    game.Run(5);
                    headers.push_back("Level up");
                    for (const auto& node : fanfare->GetComponentsInChildren<UIMissionRewardNode>())
                        levelRows.push_back(Text(node->GetObject()));
                }
                if (driver::FindActive("RewardListPopup").empty())
                    continue;
                headers.push_back(Text("RewardListPopup/Banner"));
                game.RunUntil([] { return AllRowsCaptioned(); }, 30);
                const std::vector<std::string> list = RowsShown();
                rows.insert(rows.end(), list.begin(), list.end());
            }
            ASSERT_TRUE(game.RunUntil([] { return !NetworkManager::IsBusy(); }, 10));
            const Holdings after = OnServer();
            ExpectSameHoldings(after, HoldingsInGame(after));
            Amounts gains = Gains(Changes(before, after));
            gains.erase(ItemIds::PlayerXP);
            // A refill brings the gumption up to its top, which a player above it does not gain.
            if (std::erase(levelRows, "Gumption Refill") > 0)
                gains.erase(ItemIds::Stamina);
            for (const auto& [item, amount] : CountRows(rows, gains))
                EXPECT_TRUE(previewed.contains(item)) << item << " was not on the panel";
            rows.insert(rows.end(), levelRows.begin(), levelRows.end());
            EXPECT_EQ(CountRows(rows, gains), gains) << fmt::format("{}", rows);
            EXPECT_EQ(std::ranges::count(headers, "First Clear Bonus"), win == 1 ? 1 : 0) << fmt::format("{}", headers);
        }
}

} // namespace
} // namespace glimmets
