/*
 * Checks rewards from their id to what the player holds: the factory turns an id and an amount
 * into a reward, the player keeps it pending under its source, and granting, saving and starting
 * again shows whether it arrived exactly once. Other tests merge and sort lists, read captions and
 * load icons. The last two work on the drawing of rewards alone, with fixed or ranged amounts and
 * with weighted pools, and need only the engine.
 */
#include "engine/core/Localization.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/assets/VAMAPI.h"
#include "game/profile/rewards/RewardFactory.h"
#include "game/profile/rewards/SpecialRewards.h"
#include "game/profile/rewards/VirtualItemReward.h"
#include "game/profile/rewards/WeightedReward.h"
#include "game/profile/tables/PlayerLevelRewardDatabaseItem.h"
#include "game/profile/tables/VirtualItemDatabaseItem.h"
#include "support/Holdings.h"
#include "support/PlayerTest.h"

namespace glimmets
{

namespace
{

using RewardsTest = PlayerTest;
using enum ERewardSource;

RewardPtr Reward(const std::string& id, int amount, ERewardSource source = MissionComplete)
{
    return RewardFactory::Create({id, amount}, source);
}

TEST_F(RewardsTest, EachKindIsGrantedOnceAndReachesTheServer)
{
    Squads().SetCurrentSquadID(ESquadIndex::SizeOne);
    // Only a hero in the current squad earns HeroXP: gaia gets the 3, while astro, left out, must
    // stay at 0.
    Squads().currentSquad()->AssignHeroSlot("gaia", 0);
    const int max = Me().Gumption().Max();
    // Spends some gumption first, so that the refill has something to do.
    Me().Gumption().ConsumeStamina(20, "Test");
    for (const char* id :
         {"INVENTORY.GUMPTION_REFILL", "INVENTORY.GUMPTION_MAX", "INVENTORY.GUMPTION", "PlayerXP", "HeroXP",
          "INVENTORY.CURRENCY", "INVENTORY.HARD_CURRENCY", "INVENTORY.SUMMON", "INVENTORY.COMPLETED_MAP1"})
        Me().AddPendingReward(Reward(id, 3));
    // These coins have another source, which the grant below does not name. They must stay
    // pending, or the balance of 3 would be 1,003.
    Me().AddPendingReward(Reward("INVENTORY.CURRENCY", 1000, PlayerLevelUp));
    EXPECT_EQ(Me().GetPendingRewards(MissionComplete | PlayerLevelUp, true).size(), 7u);

    Me().GrantPendingRewards(MissionComplete | RepeatableMission);
    ASSERT_TRUE(Save());
    // Starting again makes the amounts below come from what was saved and not from what the
    // running game still held.
    StartAgain();
    for (const char* item : {ItemIds::PlayerXP, ItemIds::SoftCurrency, ItemIds::HardCurrency, "INVENTORY.SUMMON",
                             "INVENTORY.COMPLETED_MAP1"})
        EXPECT_EQ(Me().GetInventoryAmount(item), 3) << item;
    EXPECT_EQ(Me().Gumption().Max(), max + 3);
    // The maximum has grown by 3, yet the current gumption stands 3 above even that: a reward may
    // go beyond the maximum.
    EXPECT_EQ(Me().Gumption().Current(), max + 6);
    EXPECT_EQ(Heroes().GetGlimmetLevelData("gaia")->Xp(), 3);
    EXPECT_EQ(Heroes().GetGlimmetLevelData("astro")->Xp(), 0);
}

TEST_F(RewardsTest, GearGummiesAndMaterialsAreGrantedOnceAndReachTheServer)
{
    // Each kind has an amount of its own, so that two kinds mixed up would show.
    const std::map<std::string, int> granted{
        {"GEAR.IronSword_1", 1}, {"GUMMIES.Fire_SML", 2}, {"MATERIALS.SLOT1_PART", 3}, {"EVOMATERIALS.Fire1", 4}};
    for (const auto& [id, amount] : granted)
        Me().AddPendingReward(Reward(id, amount));
    // Gear comes as one unit, whatever the amount.
    Me().AddPendingReward(Reward("GEAR.PotLid_1", 5));

    Me().GrantPendingRewards(MissionComplete);
    ASSERT_TRUE(Save());
    StartAgain();
    for (const auto& [id, amount] : granted)
        EXPECT_EQ(Me().GetInventoryAmount(id), amount) << id;
    EXPECT_EQ(Me().GetInventoryAmount("GEAR.PotLid_1"), 1);
    const Holdings onServer = HoldingsOnServer();
    // Compares the server's holdings with the game's, so that an item missing from the list above
    // would show as well.
    ExpectSameHoldings(onServer, HoldingsInGame(onServer));
}

TEST_F(RewardsTest, AnIdThatNamesNothingGivesNoReward)
{
    // Both parts of an id are matched by case, so "inventory.CURRENCY" and "INVENTORY.currency"
    // name nothing. The others have an empty text, no prefix, an unknown name or one dot too many.
    for (const char* id :
         {"", "Nothing", "inventory.CURRENCY", "INVENTORY.currency", "HERO.nobody", "GEAR.a.b", "GUMMIES.x"})
        EXPECT_FALSE(Reward(id, 1)) << id;
}

TEST_F(RewardsTest, ListsAreMergedAndSortedByTier)
{
    std::vector rewards{Reward("INVENTORY.HARD_CURRENCY", 1),
                        Reward("PlayerXP", 10),
                        Reward("INVENTORY.CURRENCY", 5),
                        Reward("HeroXP", 1),
                        Reward("PlayerXP", 20),
                        Reward("INVENTORY.CURRENCY", 7)};
    RewardBase::ConsolidateList(rewards);
    RewardBase::SortListByTierAscending(rewards);
    std::vector<OptionalText> captions;
    for (const RewardPtr& reward : rewards)
        captions.push_back(reward->Caption());
    // 10 and 20 XP become 30, and 5 and 7 coins become 12. HeroXP has no caption, but keeps its
    // place among the tiers.
    EXPECT_THAT(captions, testing::ElementsAre("30 XP", "12 Coins", std::nullopt, "1 Gem"));
}

// A reward row reads as a person would write it: the count first, then the name in the plural. A single gummy or
// shard is named alone, as a material is.
TEST_F(RewardsTest, ARewardRowReadsAsCountAndName)
{
    const Handle<SceneObject> row = SceneObject::Create("Row");
    const auto label = row->AddComponent<Label>();
    const std::tuple<const char*, int, const char*> rows[]{
        {"INVENTORY.CURRENCY", 1, "1 Coin"},
        {"INVENTORY.CURRENCY", 2600, "2,600 Coins"},
        {"INVENTORY.HARD_CURRENCY", 10, "10 Gems"},
        {"INVENTORY.SUMMON", 2, "2 Portal Tickets"},
        {"GUMMIES.Fire_SML", 3, "3 Fire Gummy Drops"},
        {"GUMMIES.Magic_MED", 2, "2 Magic Gummies"},
        {"GUMMIES.Water_LRG", 1200, "1,200 Water Jumbo Gummies"},
        {"GUMMIES.Earth_MED", 1, "Earth Gummy"},
        {"GUMMIES.SHARD_BLIZZARD", 3, "3 Blizzard Shards"},
        {"GUMMIES.SHARD_BLIZZARD", 1, "Blizzard Shard"},
        {"EVOMATERIALS.Earth1", 1, "Earth Sliver"},
        {"EVOMATERIALS.Water2", 4, "4 Water Crystals"},
        {"MATERIALS.SLOT1_PART", 1, "Whetstone"},
        {"MATERIALS.BIND_THREAD", 2, "2 Binding Threads"},
        {"MATERIALS.SLOT2_PART", 1200, "1,200 Rivets"},
        {"GEAR.TwigSword_1", 1, "Twig Sword"},
        {"PlayerXP", 25, "25 XP"},
    };
    for (const auto& [id, amount, caption] : rows)
    {
        // Emptied each time, so that a reward that writes nothing cannot pass with the caption of
        // the row before.
        label->SetText("");
        Reward(id, amount)->SetupLabelText(label);
        EXPECT_EQ(label->Text(), caption) << id << " " << amount;
    }
}

TEST_F(RewardsTest, MergingLevelRewardsLeavesTheTableAsItWas)
{
    const auto& table = Item<PlayerLevelRewardDatabaseItem>();
    const OptionalText before = table.RewardsForLevel(2).back()->Caption();
    // This copies the list but not the rewards: its pointers lead to the table's own. Merging must
    // therefore put a new reward in the list and not add to the one it finds.
    std::vector rewards = table.RewardsForLevel(2);
    std::ranges::copy(table.RewardsForLevel(3), std::back_inserter(rewards));
    RewardBase::ConsolidateList(rewards);
    // Shows that the last entry really was merged; otherwise the check of the table would hold for
    // no reason.
    EXPECT_NE(rewards.back()->Caption(), before);
    EXPECT_EQ(table.RewardsForLevel(2).back()->Caption(), before);
}

TEST_F(RewardsTest, EveryPictureAndIconExists)
{
    for (const auto subType : EnumValues<VirtualItemReward::ESubType>())
    {
        // Some kinds have no picture of their own and are passed over.
        if (const OptionalText path = VirtualItemReward::Create(subType, 1, 1, None)->GetTexturePath())
            EXPECT_TRUE(VAMAPI::GetAsset<Texture>(*path)) << *path;
    }
    const VirtualItemData& coins = Item<VirtualItemDatabaseItem>().Get(ItemIds::SoftCurrency);
    const Handle<SceneObject> holder = SceneObject::Create("Holder");
    coins.AttachIconToParent(holder->GetTransform());
    EXPECT_TRUE(holder->GetComponentInChildren<TextureWidget>()->MainTexture());
    EXPECT_EQ(coins.GetLocalizedAmount(1), "1 Coin");
    EXPECT_EQ(coins.GetLocalizedAmount(2500), "2,500 Coins");
}

TEST_F(RewardsTest, AnItemNamesItsSingleOnceAndShowsItsModelUnlessAttached)
{
    VirtualItemData thing;
    thing.tag = "test.thing";
    // The tag is in lower case but the keys are in capitals. The suffix _S marks the text for one
    // and _P the text for several, with {0} for the count.
    Localization::AddTexts("TEST.THING = Thing\nTEST.THING_S = one thing\nTEST.THING_P = {0} things");
    EXPECT_EQ(thing.GetLocalizedName(), "Thing");
    EXPECT_EQ(thing.GetLocalizedAmount(1), "one thing");
    EXPECT_EQ(thing.GetLocalizedAmount(5), "5 things");
    Localization::AddTexts("TEST.THING = Gadget\nTEST.THING_S = one gadget\nTEST.THING_P = {0} gadgets");
    // The name and the single text were kept at their first use above, so the new texts do not
    // reach them, while the plural is looked up at each call. The reads before the texts change
    // are therefore part of the test.
    EXPECT_EQ(thing.GetLocalizedName(), "Thing");
    EXPECT_EQ(thing.GetLocalizedAmount(1), "one thing");
    EXPECT_EQ(thing.GetLocalizedAmount(5), "5 gadgets");

    const VirtualItemDatabaseItem& items = Item<VirtualItemDatabaseItem>();
    EXPECT_FALSE(items.TryGet("INVENTORY.NOTHING"));
    // TryGet answers an unknown id with nothing, while Get treats it as an error.
    EXPECT_THROW(items.Get("INVENTORY.NOTHING"), KeyNotFoundError);
    // A key has both a picture and a model.
    const VirtualItemData& key = items.Get("INVENTORY.EVENT_KEY");
    ASSERT_TRUE(key.HasTexture2D() && key.Has3DIcon());
    // Where an item has both, the model's path wins over the picture's.
    EXPECT_EQ(key.GetAssetPath(), key.templatePath);
    const Handle<SceneObject> model = key.GetIcon();
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->GetComponentInChildren<TextureWidget>());
    const Handle<SceneObject> holder = SceneObject::Create("Holder");
    // Attaching goes the other way: the same key puts its picture under the parent.
    key.AttachIconToParent(holder->GetTransform());
    EXPECT_TRUE(holder->GetComponentInChildren<TextureWidget>());
}

using RewardListTest = EngineTest;

TEST_F(RewardListTest, AmountsAreFixedOrDrawnFromBothEndsOfTheirRange)
{
    EXPECT_FALSE(RewardList::Create({.configName = "elsewhere"}));
    // One bad entry refuses the whole list: here the range starts at 0, and in the next line it
    // starts above its end.
    EXPECT_FALSE(RewardList::CreateFromList({{"A", 1}, {"B", 0, 0, 4}}));
    EXPECT_FALSE(RewardList::CreateFromList({{"B", 0, 5, 4}}));

    // An amount of 0 without a range counts as 1. Where a range is given it wins, so the 9 is
    // never drawn.
    const auto list = RewardList::CreateFromList({{"A", 0}, {"B", 9, 2, 4}});
    EXPECT_EQ((*list)[0].GetReward().Amount, 1);
    std::set<int> amounts;
    // With even odds, one of three values stays out of 100 draws with a chance of (2/3)^100, so a
    // missing end points to the range and not to luck.
    for (int draw = 0; draw < 100; ++draw)
        amounts.insert((*list)[1].GetReward().Amount);
    EXPECT_EQ(amounts, (std::set{2, 3, 4}));
}

TEST_F(RewardListTest, APoolHonoursWeightsAndLimitsUntilItIsReset)
{
    const auto pool = WeightedReward::Create(FromJson<WeightedRewardDefinitionDTO>(Json::Parse(R"({"possibilites": [
        {"id": "once", "weight": 50, "maxDrops": 1}, {"id": "never", "weight": 0},
        {"id": "", "weight": 1}, {"id": "often", "weight": 3}]})")));
    // The pool is reset after each round, so "once" must drop again in the second, and again only
    // once.
    for (int round = 0; round < 2; ++round, pool->Reset())
    {
        std::map<std::string, int> counts;
        // The empty id yields no value and is counted as "nothing". With "once" used up, weights 1
        // and 3 remain, so about a quarter of the rolls, 250 of 1000, give nothing. The spread is
        // about 14, which makes the margin of 60 more than four times as wide.
        for (int roll = 0; roll < 1000; ++roll)
            ++counts[pool->RollReward().value_or(RewardedItem{"nothing"}).Id];
        EXPECT_EQ(counts["once"], 1);
        EXPECT_EQ(counts["never"], 0);
        EXPECT_NEAR(counts["nothing"], 250, 60);
    }
    // The ids come sorted and without the empty one. A weight of 0 does not keep an id off this
    // list.
    EXPECT_THAT(pool->GetAllPossibleIdsEnumerator(), testing::ElementsAre("never", "often", "once"));
}

} // namespace

} // namespace glimmets
