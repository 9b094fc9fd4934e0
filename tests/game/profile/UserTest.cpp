/*
 * Checks the player's profile against the test server: change events, level and experience,
 * records that outlive a restart, item definitions and the starting profiles. Tests change the
 * player through Me() and, where the server matters, save or wait for the queue to go idle before
 * they read the outcome. Two fixtures differ from the plain one just in the server profile they
 * begin with.
 */
#include "game/actors/ActorUtils.h"
#include "game/heroes/HeroUpgradeService.h"
#include "game/profile/RequestAllVirtualItemDefinitionsTransaction.h"
#include "game/profile/Wallet.h"
#include "game/profile/records/ActorIntroPopupProfileData.h"
#include "game/profile/records/ChallengeProfileData.h"
#include "game/profile/tables/PlayerLevelDatabaseItem.h"
#include "support/PlayerTest.h"

namespace glimmets
{

namespace
{

using UserTest = PlayerTest;

TEST_F(UserTest, OnlyRealChangesAreAnnounced)
{
    std::vector<int> deltas;
    Me().OnInventoryChange += [&](const std::string&, int delta) { deltas.push_back(delta); };
    Me().AddInventory(ItemIds::SoftCurrency, 30, "Test");
    // Removing 50 from 30 is refused as a whole: it returns false, takes nothing and announces
    // nothing.
    EXPECT_FALSE(Me().RemoveInventory(ItemIds::SoftCurrency, 50, "Test"));
    EXPECT_TRUE(Me().RemoveInventory(ItemIds::SoftCurrency, 10, "Test"));
    // Once saved, the server's amount is the whole of it.
    ASSERT_TRUE(Save());
    // The balance is 20 by now, so a server amount of 25 is announced as the difference, 5, and
    // not as the new total.
    Inventory().UpdateFromServer(VirtualItem{ItemIds::SoftCurrency, 25, {}});
    EXPECT_EQ(deltas, (std::vector{30, -10, 5}));
}

TEST_F(UserTest, TheLevelFollowsTheXpAndNeverFalls)
{
    const auto& requirements = Item<PlayerLevelDatabaseItem>().PlayerLevel();
    EXPECT_EQ(Me().GetPlayerLevel(), 1);
    // One point short of level 3 must still be level 2, with exactly 1 point to go.
    Me().AddPlayerXP(requirements.at(3) - 1, "Test");
    EXPECT_EQ(Me().GetPlayerLevel(), 2);
    EXPECT_EQ(Me().GetXPRequiredForNextLevel(), 1);

    // Level 5 is more than the experience so far pays for. The update settles the mismatch by
    // raising the experience to what level 5 requires, not by lowering the level.
    Me().SetPlayerLevel(5);
    Me().UpdatePlayerLevel();
    EXPECT_EQ(Me().GetPlayerXPAmount(), requirements.at(5));

    // Past the last entry of the table the level stays at the highest key, and the experience
    // still required turns negative.
    Me().AddPlayerXP(100'000'000, "Test");
    EXPECT_EQ(Me().GetPlayerLevel(), requirements.Keys().back());
    EXPECT_LT(Me().GetXPRequiredForNextLevel(), 0);
}

TEST_F(UserTest, TheRecordsSurviveARestart)
{
    // Looks the record up on each call, so that the checks after the restart read the reloaded
    // record and not one held from before.
    const auto intros = [] { return PlayerData().GetOrCreateProfileData<ActorIntroPopupProfileData>("I"); };
    Me().SetHasRatedApp(true);
    Me().SetLastMissionCompleted("a <tile>");
    Me().IncreaseGummySlotCount(5);
    Me().GetChallengeData("first")->SetCurrentBattleID(7);
    intros()->MarkIntroAsShown("golem");
    ASSERT_TRUE(Save());

    StartAgain();
    EXPECT_EQ(Me().sessions(), 2);
    EXPECT_TRUE(Me().hasRatedApp());
    EXPECT_EQ(Me().LastMissionCompleted(), "a <tile>");
    // The 5 slots added above come on top of the 60 a player begins with.
    EXPECT_EQ(Me().currentGummySlotCount(), 65);
    EXPECT_EQ(Me().GetChallengeData("first")->currentBattleID(), 7);
    EXPECT_TRUE(intros()->HasShownIntro("golem"));
    EXPECT_FALSE(intros()->HasShownIntro("chief"));
}

TEST_F(UserTest, TheServerListsItsItems)
{
    std::vector<VirtualItemDefinition> items;
    // The callback fills a local vector, so the queue has to be idle before the vector is read.
    NetworkManager::AddTransaction(std::make_shared<RequestAllVirtualItemDefinitionsTransaction>(
        NetworkManager::GameServer(),
        [&](const VirtualItemDefinitionListResponsePayload& payload) { items = payload.Response.virtualItemDefs; }));
    ASSERT_TRUE(AwaitIdle());
    // Exactly one, so a definition listed twice fails as well as a missing one.
    EXPECT_EQ(std::ranges::count(items, "HERO.viking", &VirtualItemDefinition::itemName), 1);
}

TEST(WalletTest, TellsTheKindOfCurrencyFromAnItemId)
{
    EXPECT_EQ(Wallet::GetCurrencyTypeForInventoryId("INVENTORY.GUMPTION"), ECurrencyType::Stamina_Campaign);
    // An event currency is recognised with a number at its end, while the numbered name below
    // matches no known currency and gives Invalid.
    EXPECT_EQ(Wallet::GetCurrencyTypeForInventoryId("INVENTORY.EVENT_GUMPTION_7"), ECurrencyType::Stamina_Event);
    EXPECT_EQ(Wallet::GetCurrencyTypeForInventoryId("INVENTORY.CURRENCY_7"), ECurrencyType::Invalid);
}

class NewAccountTest : public PlayerTest
{
protected:
    // GoogleTest runs the constructor before SetUp, so the profile is already chosen when SetUp
    // begins.
    NewAccountTest() { options.profile = server::ServerOptions::DefaultProfile; }
};

TEST_F(NewAccountTest, StartsWithSomeMoneyAndASquadLedByTheViking)
{
    EXPECT_GT(Me().SoftCurrencyBalance(), 0);
    EXPECT_THAT(Squads().GetSquad(ESquadIndex::SizeOne)->GetHeroes(), testing::ElementsAre("viking"));
    // ElementsAre compares the order too, which is what puts the viking in the leading place.
    EXPECT_THAT(Squads().GetSquad(ESquadIndex::SizeFour)->GetHeroes(),
                testing::ElementsAre("viking", "astro", "blizzard", "gaia"));
}

class VeteranTest : public PlayerTest
{
protected:
    VeteranTest() { options.profile = "veteran"; }
};

TEST_F(VeteranTest, HasEveryHeroAndTheXpForItsLevel)
{
    EXPECT_EQ(Heroes().GetGlimmetCount(), 21);
    // Works the level out again from the experience and compares it with the stored one, so a
    // profile whose two values disagree fails.
    EXPECT_EQ(Item<PlayerLevelDatabaseItem>().GetCurrentLevel(Me().GetPlayerXPAmount()).level, Me().playerLevel());
    EXPECT_TRUE(Squads().currentSquad()->IsSquadFull());
    EXPECT_GT(Heroes().GetGlimmetLevelData("yeti")->Level(), 10);
}

TEST_F(VeteranTest, CanEvolveEveryHeroThatTheGameOffers)
{
    const std::vector<std::string> heroes = ActorUtils::GetAllHeroTagsWithActiveDevStatus();
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(heroes.empty());
    for (const std::string& hero : heroes)
    {
        // Read before the upgrade, because heroes may start at different levels. The upgrade is
        // complete once the queue is idle, and must have added exactly one.
        const int before = Heroes().GetGlimmetLevelData(hero)->EvoLevel();
        NetworkManager::heroUpgradeService()->DoEvoUpgrade({}, "Test", hero, ActorUtils::GetHeroElement(hero));
        ASSERT_TRUE(AwaitIdle()) << hero;
        EXPECT_EQ(Heroes().GetGlimmetLevelData(hero)->EvoLevel(), before + 1) << hero;
    }
}

} // namespace

} // namespace glimmets
