/*
 * Plays the map screens of a running game with taps, drags, clicks and the back key, and checks
 * how the menus, the map and the sounds answer. The fixture owns a driver and begins at the
 * landing page; its helpers then open the campaign map or a mission's start screen straight
 * through BattleManager. Wins are written directly into the tile records, before the screen that
 * depends on them is opened. Menus, tiles and the user are reached through singletons, so the
 * tests can compare the screen with the game's own state. The odds are also tested as plain
 * numbers, and their needle by itself, without the driver.
 */
#include "driver/Driver.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/creation/UnitConfigurations.h"
#include "game/battle/BattleManager.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/start/BattleStartMenu.h"
#include "game/battle/start/ChanceOfSuccess.h"
#include "game/battle/start/UIIntroPopup.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/audio/SoundManager.h"
#include "game/heroes/find/HeroFindMissions.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/maps/data/TowersMapData.h"
#include "game/maps/menus/CampaignHexMapMenu.h"
#include "game/maps/menus/TowersHexMapMenu.h"
#include "game/maps/view/TileModel.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/social/events/GuildEventManager.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/GenericDialog.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

// Where the tile that the map is centred on appears.
constexpr Vector2 centredTile{0.5f, 0.59f};

class ChanceOfSuccessNeedleTest : public EngineTest
{
};

class MapScreensTest : public testing::Test
{
protected:
    MapScreensTest()
    {
        // A test body may tap at once, as the back key's does with Battle, so the landing page has
        // to be up before the constructor ends.
        game.Wait("LandingPage");
        game.Run(0.5f);
    }

    static MenuManager& Menus() { return MenuManager::Instance(); }
    static std::shared_ptr<BaseTileData> Mission(int number)
    {
        return BattleManager::Data()->GetTile(fmt::format("Campaign.Map1.T{}", number));
    }
    // Records a win without a battle. The star is earned separately, because the win count alone
    // would leave the mission without one.
    static void Win(int number)
    {
        Mission(number)->Stats().IncrementWins();
        Mission(number)->Stats().EarnStars(true, false, false);
    }
    static HexMap::HexMapMenu& Map() { return *Menus().GetFirst<HexMap::HexMapMenu>(); }
    // Empty when no tile is selected. It is read through Map(), which dereferences the menu it
    // finds, so a hex map must be open.
    static std::optional<HexPosition> Selection()
    {
        return Map().ContextAs<HexMap::HexMapMenu::BaseContext>()->SelectedPosition;
    }
    static Vector3 CameraPlace() { return SceneObject::Find("Carrier")->GetTransform().Position(); }

    void OpenCampaign()
    {
        BattleManager::ShowCampaignMenu();
        game.Wait("CampaignHexMapMenu");
        game.Run(0.6f);
    }
    void OpenStartScreen(int number)
    {
        BattleManager::ShowPvEBattleStart(Mission(number));
        game.Wait("Neighbours");
        game.Run(0.3f);
    }

    driver::Driver game;
};

TEST_F(MapScreensTest, TheMapOpensOnTheFirstMissionWithoutAStarAndOnlyOpenTilesCanBeSelected)
{
    // With a star on mission 1, mission 2 is the first without one. It lies at hex (1, -1), and
    // the tap at the centred point selects it only if the map has opened on it.
    Win(1);
    OpenCampaign();
    game.TapAt(centredTile);
    EXPECT_EQ(Selection(), HexPosition::At(1, -1));
    game.Expect("Crate Expectations");

    // A locked one says what opens it.
    game.TapAt({0.4f, 0.51f});
    EXPECT_FALSE(Selection());
    game.WaitUntilGone("Attack");
    game.Expect("Win Crate Expectations first to open this mission.");
    game.Tap("SimpleMessagePopup/OK");
    game.WaitUntilGone("SimpleMessagePopup");
}

// A mouse's double click on a mission, made while another's panel is open, shows the panel of the mission clicked, as
// one click does.
TEST_F(MapScreensTest, ADoubleClickOnAnotherMissionShowsItsPanel)
{
    Win(1);
    OpenCampaign();
    // Finds the tile's place on the screen anew at each call, because the map may have moved since
    // the last click. The tile must hold a model for this, so it must be in sight.
    const auto clickOn = [&](HexPosition mission, int clicks) {
        const Camera& camera = *SceneObject::Find("MapCamera")->GetComponent<Camera>();
        const Vector3 place = camera.WorldToScreenPoint(
            Map().MapInstance().GetTileControllerAt(mission)->tileModel()->GetTransform().Position());
        for (int click = 0; click < clicks; ++click)
        {
            Input::PostPress({place.x, place.y});
            Input::PostRelease({place.x, place.y});
            game.Run(0.15f);
        }
        game.Run(1.5f);
    };
    // One click is the measure for two. Each round first selects mission 2, so that its panel is
    // open when mission 1 is clicked.
    for (int clicks : {1, 2})
    {
        SCOPED_TRACE(fmt::format("{} clicks", clicks));
        clickOn(HexPosition::At(1, -1), 1);
        ASSERT_EQ(Selection(), HexPosition::At(1, -1));
        game.Expect("Crate Expectations");
        clickOn(HexPosition::At(0, 0), clicks);
        EXPECT_EQ(Selection(), HexPosition::At(0, 0));
        game.Expect("First Bounce");
    }
}

TEST_F(MapScreensTest, TheBackKeyClosesWhatLiesInFrontBeforeTheScreenBehindIt)
{
    game.Tap("Battle");
    game.Wait("Campaign");
    game.Back();
    game.WaitUntilGone("BattleSet", 1);
    EXPECT_FALSE(Menus().GetFirst<GenericDialog>());
    game.Tap("Battle");
    game.Wait("Campaign");
    game.TapAt({0.5f, 0.16f});
    game.WaitUntilGone("BattleSet", 1);

    OpenCampaign();
    game.TapAt(centredTile);
    ASSERT_TRUE(Selection());
    game.Back();
    game.WaitUntilGone("Attack");
    EXPECT_FALSE(Selection());
    // The panel would be gone too if the whole map had closed, so the map is looked for by itself.
    // The second Back then leaves it.
    EXPECT_TRUE(Menus().GetFirst<CampaignHexMapMenu>());
    game.Back();
    game.Wait("LandingPage");
}

TEST_F(MapScreensTest, ADragDeselectsCoastsAndStopsAtTheEdge)
{
    OpenCampaign();
    const Vector3 start = CameraPlace();
    game.TapAt(centredTile);
    game.Drag({0.5f, 0.55f}, {0.5f, 0.7f});
    // Read as soon as the drag ends: what z gains beyond this in the next half second, with no
    // finger down, is the coasting.
    const float released = CameraPlace().z;
    EXPECT_GT(released, start.z + 1);
    EXPECT_FALSE(Selection());
    game.Run(0.5f);
    EXPECT_GT(CameraPlace().z, released);

    // These drags cross most of the width and go the other way along y. Three together reach the
    // limits on both axes: x rests within 1 of the centre of hex (-1, 0), and z at the negative of
    // its opening value.
    for (int i = 0; i < 3; ++i)
        game.Drag({0.1f, 0.7f}, {0.9f, 0.3f});
    EXPECT_NEAR(CameraPlace().x, HexMap::Landmass::CenterOf({-1, 0}).x, 1);
    EXPECT_NEAR(CameraPlace().z, -start.z, 0.01f);
}

TEST_F(MapScreensTest, OnlyTilesInSightHoldAModel)
{
    OpenCampaign();
    const HexMap::Landmass& landmass = Map().MapInstance();
    // The controllers stay while their models come and go, so both can be held before the move.
    // The two hexes are too far apart to be in sight together.
    const auto first = landmass.GetTileControllerAt({0, 0});
    const auto last = landmass.GetTileControllerAt({5, -10});
    EXPECT_TRUE(first->tileModel());
    Map().CenterOnTile(last, false);
    game.Run(0.1f);
    EXPECT_FALSE(first->tileModel());
    EXPECT_TRUE(last->tileModel());
}

// The map stands in the world beside its camera, not in the interface: a taller screen, which shrinks the interface,
// leaves the tiles where the camera and the finger expect them.
TEST_F(MapScreensTest, ATallerScreenLeavesTheTilesInPlace)
{
    OpenCampaign();
    const Handle<Transform> top = Map().MapInstance().GetTileControllerAt({1, -1})->TopLocator();
    ASSERT_TRUE(top);
    const Vector3 place = top->Position();
    // Only the height differs from the size restored below, 1600 against 1280. The size is put
    // back before the comparison, as Screen is shared with whatever runs next.
    Screen::SetSize(720, 1600);
    game.Run(0.5f);
    const Vector3 later = top->Position();
    Screen::SetSize(720, 1280);
    EXPECT_EQ(later, place);
}

TEST_F(MapScreensTest, AFinishedCampaignStillOpensAndAMapOfTheSameShapeGetsNewTiles)
{
    for (const auto& tile : BattleManager::Data()->GetAllTilesEnumerator())
        tile->Stats().IncrementWins();
    OpenCampaign();
    // This handle turns false once its tile is destroyed, which tells kept tiles from new ones.
    const auto tile = Map().MapInstance().GetTileControllerEnumerator().front();

    // Setting the data that the landmass already has keeps its tiles. Showing the same map again
    // through the menu replaces them, and the last check makes sure that the new ones have got
    // models too.
    Map().MapInstance().SetLandmassData(Map().MapInstance().LandmassData());
    EXPECT_TRUE(tile);
    Menus().GetFirst<CampaignHexMapMenu>()->ShowMapAsync(Map().currentMapID());
    game.Run(0.5f);
    EXPECT_FALSE(tile);
    EXPECT_TRUE(Map().MapInstance().GetTileControllerEnumerator().front()->tileModel());
}

TEST_F(MapScreensTest, TheArrowsGoRoundTheCampaignAndAMapWithNothingOpenIsNamedLocked)
{
    OpenCampaign();
    const auto& maps = BattleManager::Data()->World(EWorldType::Campaign).Maps();
    const auto banner = [] { return SceneObject::Find("Banner")->GetComponentInChildren<Label>()->Text(); };
    const auto turn = [&](const char* arrow) {
        game.Tap(std::string("CampaignHexMapMenu/") + arrow);
        game.Run(1);
        return Map().currentMapID();
    };
    // The indexes below hold for three maps: Previous from 0 goes round to 2, Next from 2 goes
    // round to 0, and one more Next leads to 1.
    ASSERT_EQ(maps.Count(), 3);
    EXPECT_EQ(turn("Previous"), maps.GetValueAtIndex(2)->Id());
    EXPECT_EQ(banner(), LocalizeUtils::GetString("MENU_LOCKED"));
    // The third map's first tile waits for a mission of the second. Addresses are compared, so the
    // parent must be the very map object that the world holds.
    const auto opener = maps.GetValueAtIndex(2)->GetTile(0)->GetPreReqTile();
    ASSERT_EQ(&opener->Parent(), maps.GetValueAtIndex(1).get());
    game.Expect(fmt::format("Win {} in {} to open this island", opener->Title(), opener->Parent().Title()));
    EXPECT_EQ(turn("Next"), maps.GetValueAtIndex(0)->Id());
    EXPECT_EQ(banner(), maps.GetValueAtIndex(0)->Title());
    game.WaitUntilGone("CampaignHexMapMenu/Opens");
    EXPECT_EQ(turn("Next"), maps.GetValueAtIndex(1)->Id());
}

TEST_F(MapScreensTest, OneMapReplacesAnotherAndAClosedTowerGivesWayToTheHub)
{
    OpenCampaign();
    BattleManager::ShowTowersMapMenu();
    game.Run(1);
    game.Expect("Cinder Spire");
    game.Audit();
    // These are the landing page and the tower map; a third would mean that the campaign map still
    // lay between them.
    EXPECT_EQ(Menus().Count(), 2);
    EXPECT_FALSE(Menus().IsMenuTypeInStack<CampaignHexMapMenu>());

    while (TowersMapData::GetCurrentId())
        game.Skip(12 * 3600);
    BattleManager::ShowTowersMapMenu();
    game.Wait("LandingPage");
    EXPECT_EQ(Menus().Count(), 1);
}

TEST_F(MapScreensTest, APlayerInNoGuildLeavesTheOpenMapForTheGuildsToJoin)
{
    OpenCampaign();
    BattleManager::ShowGuildsMapMenu();
    game.Wait("GuildBaseMenu");
    game.Run(1);
    EXPECT_EQ(Menus().Count(), 2);
}

TEST_F(MapScreensTest, OnlyAFullSlideLeadsToAnOpenNeighbour)
{
    // The win opens mission 2 but not mission 3, so the first slide has somewhere to go and then
    // finds a locked neighbour ahead.
    Win(1);
    OpenStartScreen(1);
    const int menus = Menus().Count();
    // This drag covers 0.05 of the width, which is too little; the next covers 0.4. The count
    // stays the same even then, because a neighbour replaces the mission shown instead of being
    // stacked on it.
    game.Drag({0.9f, 0.43f}, {0.85f, 0.43f});
    EXPECT_EQ(Menus().Count(), menus);

    game.Drag({0.9f, 0.43f}, {0.5f, 0.43f});
    game.Run(1.5f);
    game.Expect("Crate Expectations");
    game.Wait("NextLocked");
    game.Audit();
    EXPECT_EQ(Menus().Count(), menus);

    game.Drag({0.1f, 0.43f}, {0.5f, 0.43f});
    game.Run(1.5f);
    game.Expect("First Bounce");
    game.Audit();
}

TEST_F(MapScreensTest, NoBattleStartsWithoutItsStamina)
{
    auto& stamina = Game::user()->Gumption();
    // Spends down to exactly 2: from 30, say, 28 would go. Mission 1 costs more than that, and a
    // refused Play must not take the rest.
    stamina.ConsumeStamina(stamina.Current() - 2, "test");
    OpenStartScreen(1);
    game.Tap("Play");
    game.Run(0.5f);
    EXPECT_EQ(stamina.Current(), 2);
    EXPECT_TRUE(Menus().IsMenuTypeInStack<BattleStartMenu>());
}

// Without a running event there is no event stamina to buy, so the player is only told that there is not enough.
TEST_F(MapScreensTest, AGuildMissionOutsideItsEventIsRefusedWithANotice)
{
    GuildEventManager::Instance().Reset(SingletonResetMode::Zozi);
    game.Run(0.1f);
    ASSERT_FALSE(GuildEventManager::RunningEvent());
    BattleManager::ShowPvEBattleStart(BattleManager::Data()->GetTile("Guilds.Siege.T1"));
    game.Wait("Neighbours");
    game.Run(0.3f);
    game.Tap("Play");
    game.Wait("UINotEnoughPopup");
    game.Run(0.5f);
    game.Audit();
    EXPECT_TRUE(Menus().IsMenuTypeInStack<BattleStartMenu>());
    EXPECT_FALSE(GameStateManager::ActiveArenaData());
}

TEST_F(MapScreensTest, TheOddsGoByLevelsWithinTheirBounds)
{
    const auto grunts = [](size_t count, int level) {
        return std::vector(count, CardData("grunt", level, 0, false, CardData::EWidth::Single));
    };
    // One grunt of level 0 against four of level 9 is the floor. Subtracting it leaves what the
    // levels add: 0.507 / 3, or 0.169, for one against four at level 9, and a full third, 0.333,
    // for four against one at level 10.
    const float hopeless = ChanceOfSuccess::GetScore(grunts(1, 0), grunts(4, 9));
    EXPECT_NEAR(ChanceOfSuccess::GetScore(grunts(1, 9), grunts(4, 9)) - hopeless, 0.507f / 3, 0.001f);
    EXPECT_NEAR(ChanceOfSuccess::GetScore(grunts(4, 10), grunts(1, 10)) - hopeless, 1.0f / 3, 0.001f);
    // Two empty sides score 0, while a single hero with nobody to fight scores 1, so the empty
    // hero side decides first.
    EXPECT_EQ(ChanceOfSuccess::GetScore({}, {}), 0);
    EXPECT_EQ(ChanceOfSuccess::GetScore(grunts(1, 0), {}), 1);

    // The starting squad has an answer to the grunts of the first mission.
    OpenStartScreen(1);
    game.Expect("Great odds!");
    game.Tap("Info");
    game.Run(0.5f);
    game.Audit();
}

// The gauge's needle sweeps to its goal from the left and then trembles about it, the less the higher the goal.
TEST_F(ChanceOfSuccessNeedleTest, TheNeedleSweepsToItsGoalAndTremblesAboutIt)
{
    const auto needle = Spawn<ChanceOfSuccessNeedle>();
    int arrivals = 0;
    needle->onTargetReached += {needle, [&] { ++arrivals; }};
    const auto turnedBy = [&](float degrees) {
        return Quaternion::Angle(needle->GetTransform().LocalRotation(), Quaternion::AngleAxis(degrees, {0, 0, -1})) <
               0.5f;
    };
    // A goal p lies at 90 + 180 * p degrees, so 0.5 means 180. The needle starts at 90 and after a
    // quarter of a second stands at 135, half the way; 0.25 + 0.26 seconds take it just past the
    // end of the sweep.
    needle->SetTargetPercentage(0.5f);
    EXPECT_TRUE(turnedBy(90));
    RunFor(0.25f);
    EXPECT_TRUE(turnedBy(135));
    EXPECT_EQ(arrivals, 0);
    RunFor(0.26f);
    EXPECT_EQ(arrivals, 1);
    // The tremble may reach 10 degrees to either side, as Angle has no sign, with 0.01 for
    // rounding. Crossing the goal again must not raise onTargetReached a second time.
    for (int frame = 0; frame < 120; ++frame)
    {
        Step();
        EXPECT_LE(Quaternion::Angle(needle->GetTransform().LocalRotation(), Quaternion::AngleAxis(180, {0, 0, -1})),
                  10.01f);
    }
    EXPECT_EQ(arrivals, 1);

    // A goal of nothing has arrived at once, and a full score stands still.
    needle->SetTargetPercentage(0);
    // The event comes inside the call itself, as no frame has run since.
    EXPECT_EQ(arrivals, 2);
    needle->SetTargetPercentage(1);
    RunFor(1.5f);
    EXPECT_TRUE(turnedBy(270));
}

TEST_F(MapScreensTest, TheIntroPopupShowsEachActorWithItsOwnTraits)
{
    const auto context = std::make_shared<UIIntroPopup::UIIntroPopupContextData>();
    for (const char* tag : {"viking", "blizzard"})
        context->heroes.push_back(ActorManager::Instance().GetNewActor(
            tag, ActorCategory::Hero, PlayerHeroActorConfiguration(), ActorFilterType::UIData));
    Menus().Push<UIIntroPopup>(context, false);
    // Each Continue leads to the next actor, in the order in which they were pushed, and on the
    // last one it closes the popup.
    for (const char* element : {"Fire", "Water"})
    {
        game.Run(0.5f);
        game.Expect(element);
        game.Audit();
        game.Tap("Continue");
    }
    game.WaitUntilGone("UIIntroPopup");

    // Opened with a record of another kind, it shows no actor and still closes.
    Menus().Push<UIIntroPopup>(std::make_shared<MenuContextData>(), false);
    game.Run(0.5f);
    game.Tap("Continue");
    game.WaitUntilGone("UIIntroPopup");
}

// A guild event's battle would not be recorded for a player in no guild, so it is not offered as a place to look.
TEST_F(MapScreensTest, WhereToFindOffersNoGuildMissionToAPlayerInNoGuild)
{
    const auto context = std::make_shared<HeroFindMissions::Context>();
    context->Title = "Test";
    // The guild mission stands first, so its card gets the first Go, and #2 is the campaign
    // mission's.
    context->Missions = {"Guilds.Siege.T1", "Campaign.Map1.T1"};
    Menus().Push<HeroFindMissions>(context, false);
    game.Wait("FindMissionCard");
    game.Run(0.6f);
    game.Tap("FindMissionCard/Go");
    game.Run(1);
    EXPECT_TRUE(Menus().GetFirst<HeroFindMissions>());
    EXPECT_FALSE(Menus().GetFirst<BattleStartMenu>());

    game.Tap("FindMissionCard#2/Go");
    game.Wait("Neighbours");
}

// The grey Go of a mission not yet open buzzes, once, and opens nothing.
TEST_F(MapScreensTest, WhereToFindAnswersTheGoOfALockedMissionWithABuzzAlone)
{
    ASSERT_FALSE(Mission(8)->IsUnlocked());
    const auto context = std::make_shared<HeroFindMissions::Context>();
    context->Title = "Test";
    context->Missions = {Mission(8)->Id()};
    Menus().Push<HeroFindMissions>(context, false);
    game.Wait("FindMissionCard");
    game.Run(0.6f);
    Soundbox& sounds = SoundManager::Instance().SfxPlayer();
    // What was playing is stopped, so that a buzz found after the tap must come from it. The count
    // is taken before the game runs on, while the clip still plays.
    sounds.StopExistingSounds();
    game.Tap("FindMissionCard/Go");
    const auto buzzes =
        std::ranges::count_if(SoundManager::Instance().GetComponents<AudioSource>(), [](const auto& source) {
            return source->IsPlaying() && source->Clip()->Name() == "Buzz";
        });
    EXPECT_EQ(buzzes, 1);
    game.Run(1);
    EXPECT_TRUE(Menus().GetFirst<HeroFindMissions>());
    EXPECT_FALSE(Menus().GetFirst<CampaignHexMapMenu>());
    EXPECT_FALSE(Menus().GetFirst<BattleStartMenu>());
}

} // namespace
} // namespace glimmets
