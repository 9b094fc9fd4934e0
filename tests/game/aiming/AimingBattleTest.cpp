#include "driver/SceneSearch.h"
#include "driver/TapTarget.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/core/BehaviourBase.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/aiming/launch/LaunchDataComponent.h"
#include "game/aiming/panel/ActiveAbilityPanel.h"
#include "game/aiming/panel/TargetSelectors.h"
#include "game/aiming/sights/ParticlePath.h"
#include "game/aiming/states/AimActorState.h"
#include "game/aiming/states/AimTriggeredAbilityState.h"
#include "game/battle/model/ArenaEntityManager.h"
#include "game/battle/rules/AutoPlayController.h"
#include "game/foundation/MathUtil.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/cameras/CameraManager.h"
#include "game/ui/menus/MenuManager.h"
#include "support/BattleTest.h"

namespace glimmets
{

namespace
{

using GameStates::Arena::Common::AimActorState;
using GameStates::Arena::Common::AimTriggeredAbilityState;
using enum AbilityTargetingData::TargetTypes;

constexpr Vector2 middle{0.5f, 0.45f};

class AimingBattleTest : public BattleTest
{
protected:
    AimingBattleTest()
    {
        Begin({.tile = "Campaign.Map1.T3"});
        PlayUntilThePlayerAims();
        game.Run(1.5f);
        Bus().SubscribeToBroadcast<ActorEvents::LaunchActor>(
            [this](const ActorEvent& event) { launch = event.As<LaunchActorPayload>(); });
    }

    static ActorEventManager& Bus() { return ActorEventManager::Instance(); }
    Handle<Actor> Selected() const { return Battle().turnData.CurrentlySelected(); }
    float Power() const { return Selected()->Data().Get<LaunchDataComponent>().currentPower; }
    void Tap(const Handle<Actor>& actor)
    {
        const Vector3 pixel = CameraManager::Instance()
                                  .GetCameraByType(CameraTypes::Actor)
                                  ->WorldToScreenPoint(actor->GetTransform().Position() + Vector3::up / 2);
        game.TapAt({pixel.x / static_cast<float>(Screen::Width()), 1 - pixel.y / static_cast<float>(Screen::Height())});
        game.Run(0.1f);
    }
    void HoldAt(Vector2 place)
    {
        game.MoveTo(place);
        game.Run(0.2f);
    }

    std::optional<LaunchActorPayload> launch;
};

TEST_F(AimingBattleTest, OnlyAPullThatIsReleasedOnTheScreenLaunches)
{
    const Handle<Actor> hero = Selected();
    game.Press(middle);
    HoldAt({0.5f, 0.6f});
    EXPECT_GT(Power(), 0);
    HoldAt({0.51f, 0.45f});
    EXPECT_EQ(Power(), 0);
    game.Release();

    game.Press(middle);
    HoldAt({0.5f, 0.99f});
    game.Release();
    game.Run(1);
    EXPECT_EQ(Power(), 0);
    EXPECT_FALSE(launch);

    game.Press(middle);
    HoldAt({0.1f, 0.45f});
    game.Release();
    game.Run(0.1f);
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->actor, hero);
    EXPECT_EQ(launch->power, 32);
    EXPECT_NEAR(launch->path->startingDirection.Yaw(), 90, 0.5f);
    EXPECT_FALSE(Battle().turnData.CanActorTakeAction(hero));
}

// A flick of the mouse moves the finger in a few frames and lets it go in the next, before the aim has caught up.
TEST_F(AimingBattleTest, AQuickPullLaunchesAsASlowOneDoes)
{
    constexpr Vector2 pull{0.7f, 0.45f};
    // In three or four frames the aim, two frames behind, has only steered by the start of the pull.
    for (const int frames : {1, 2, 3, 4})
    {
        const Handle<Actor> hero = Selected();
        launch.reset();
        // The same pull made slowly, then taken back and let go, which launches nothing.
        game.Press(middle);
        HoldAt(pull);
        const float slowPower = Power();
        HoldAt(middle);
        game.Release();
        game.Run(0.1f);
        ASSERT_FALSE(launch) << frames;

        game.Press(middle);
        game.MoveTo(pull, frames);
        game.Release();
        game.Run(0.1f);
        ASSERT_TRUE(launch) << frames;
        EXPECT_EQ(launch->actor, hero);
        EXPECT_EQ(launch->power, slowPower) << frames;
        EXPECT_NEAR(launch->path->startingDirection.Yaw(), 270, 0.5f);
        PlayUntilThePlayerAims();
        game.Run(1.5f);
    }
}

// Notes, after every frame has been drawn and until the launch, the heading of the aim line (which follows the model's
// facing) and the power of the hero being aimed.
struct ShownAim : Component
{
    void AfterDraw() override
    {
        const float power = hero->Data().Get<LaunchDataComponent>().currentPower;
        if (!*launch && power > 0)
            shown = {PivotOf(*hero).GetPivotRotation(), power};
    }

    Handle<Actor> hero;
    const std::optional<LaunchActorPayload>* launch = nullptr;
    std::optional<std::pair<float, float>> shown;
};
REGISTER_TYPE(ShownAim, Component);

// The last frames of a pull are held back from the aim, so that lifting a finger does not move it; a pull swung aside
// or stretched in them still launches where the line last showed, with the power that it showed.
TEST_F(AimingBattleTest, ALaunchGoesWhereTheAimLineLastShowed)
{
    struct Swing
    {
        Vector2 to;
        int frames;
    };
    // Aside by more than a pull's length, aside by less, stretched, and aside in a single frame.
    for (const Swing swing :
         {Swing{{0.6f, 0.62f}, 2}, Swing{{0.52f, 0.61f}, 2}, Swing{{0.5f, 0.72f}, 2}, Swing{{0.38f, 0.6f}, 1}})
    {
        const Handle<Actor> hero = Selected();
        launch.reset();
        const Handle<ShownAim> watch = hero->GetObject().AddComponent<ShownAim>();
        watch->hero = hero;
        watch->launch = &launch;
        game.Press(middle);
        HoldAt({0.5f, 0.6f});
        game.MoveTo(swing.to, swing.frames);
        game.Release();
        game.Run(0.1f);
        ASSERT_TRUE(launch) << swing.to.x;
        ASSERT_TRUE(watch->shown) << swing.to.x;
        EXPECT_NEAR(Math::DeltaAngle(launch->path->startingDirection.Yaw(), watch->shown->first), 0, 0.5f)
            << swing.to.x << ": launched " << launch->path->startingDirection.Yaw() << ", shown "
            << watch->shown->first;
        EXPECT_EQ(launch->power, watch->shown->second) << swing.to.x;
        Destroy(watch);
        PlayUntilThePlayerAims();
        game.Run(1.5f);
    }
}

TEST_F(AimingBattleTest, ATapSelectsAnotherHeroButNoEnemy)
{
    Tap(Heroes().at(2));
    EXPECT_EQ(Selected(), Heroes().at(2));
    Tap(Enemies().at(0));
    EXPECT_EQ(Selected(), Heroes().at(2));
    EXPECT_FALSE(launch);
}

// Heroes that stand pressed together: a pull begun on the one whose turn it is, or on the one beside it, aims the one
// whose turn it is, and is no tap that picks the other.
TEST_F(AimingBattleTest, APullBegunOnAHeroPressedAgainstTheActiveOneAimsTheActiveOne)
{
    const Handle<Camera> camera = CameraManager::Instance().GetCameraByType(CameraTypes::Actor);
    const auto middleOf = [&](const Handle<Actor>& actor) {
        const float height = actor->Data().Get<AppearanceDataComponent>().MeshHeight();
        const Vector3 pixel = camera->WorldToScreenPoint(actor->GetTransform().Position() + Vector3::up * height / 2);
        return Vector2{pixel.x / static_cast<float>(Screen::Width()),
                       1 - pixel.y / static_cast<float>(Screen::Height())};
    };
    for (const bool onTheOther : {false, true})
    {
        launch.reset();
        const Handle<Actor> active = Selected();
        const Handle<Actor> other = Heroes().at(Heroes().at(0) == active ? 1 : 0);
        other->GetTransform().SetPosition(active->GetTransform().Position() + Vector3{0.7f, 0, -0.7f});
        game.Run(0.1f);
        const Vector2 start = middleOf(onTheOther ? other : active);
        game.Press(start);
        HoldAt({start.x, start.y + 0.15f});
        game.Release();
        game.Run(0.1f);
        ASSERT_TRUE(launch) << onTheOther;
        EXPECT_EQ(launch->actor, active) << onTheOther;
        PlayUntilThePlayerAims();
        game.Run(1.5f);
    }
}

// Where the later bounces cross the course up to the first one, that course still stands out.
TEST_F(AimingBattleTest, TheAimLineIsClearestUpToItsFirstBounce)
{
    game.Press(middle);
    HoldAt({0.3f, 0.6f});
    std::vector<float> opacities;
    for (const auto& segment : Selected()->GetObject().GetComponentsInChildren<ParticlePathSegment>())
        opacities.push_back(segment->GetObject().GetComponentInChildren<SpriteRenderer>()->color.a);
    game.Release();
    ASSERT_GE(opacities.size(), 2u);
    std::ranges::sort(opacities, std::greater{});
    EXPECT_EQ(opacities[0], 1);
    EXPECT_LE(opacities[1], 0.6f);
}

struct HarmlessAttributeSet : TriggeredAbilityAttributeSet
{
};
struct HarmlessDataComponent : ITriggeredAbilityDataComponent
{
};
[[maybe_unused]] const bool harmlessIsBound =
    AbilityAttributeSet::Bind(typeid(HarmlessAttributeSet), TypeOf<HarmlessDataComponent>, TypeOf<BehaviourBase>);

// Lends the selected hero an ability that does nothing.
class TargetingPanelTest : public AimingBattleTest
{
protected:
    void Open(AbilityTargetingData targeting)
    {
        const auto set = std::make_shared<HarmlessAttributeSet>();
        set->id = "TESLA_TRIGGERED";
        set->targetingData = targeting;
        auto& ability = hero->Data().FactoryAdd<HarmlessDataComponent>();
        ability.AssignAttributeSet(set);
        Bus().SubscribeToBroadcast<ActorEvents::TriggeredAbilityInitiated>(
            [this](const ActorEvent& event) { initiated = event.As<ActiveAbilityInitiatedPayload>(); });
        Bus().FireDirectEvent<ActorEvents::AbilitySelected>(hero, AbilityDataPayload(ability));
        MenuManager::Instance().Push<ActiveAbilityPanel>(
            std::make_shared<ActiveAbilityPanel::Context>(hero->Tag(), ability), false);
        game.Wait("UIAbilityInstructions");
        game.Run(0.3f);
        EXPECT_TRUE(IsIn<AimTriggeredAbilityState>());
    }
    static bool IsOpen() { return !!MenuManager::Instance().GetFirst<ActiveAbilityPanel>(); }

    Handle<Actor> hero = Selected();
    std::optional<ActiveAbilityInitiatedPayload> initiated;
};

TEST_F(TargetingPanelTest, AChoiceCanBeTakenBackBeforeItIsConfirmed)
{
    Open({.targetType = SpecificAlly, .maxTargets = 2});
    game.Expect("Tap 2 allies");
    game.Audit();
    Tap(hero);
    Tap(Enemies().at(0));
    Tap(Heroes().at(1));
    Tap(Heroes().at(2));
    game.Wait("Instructions/Go");
    Tap(Heroes().at(1));
    game.WaitUntilGone("Instructions/Go", 1);
    Tap(Heroes().at(3));
    game.Tap("Instructions/Go");
    ASSERT_TRUE(initiated);
    EXPECT_EQ(initiated->selectedTargets, (ActorList{Heroes().at(2), Heroes().at(3)}));
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Battle().turnData.CanActorTakeAction(hero));
}

TEST_F(TargetingPanelTest, AnUnlimitedAbilityTakesEveryEnemyByItself)
{
    Open({.targetType = SpecificEnemy});
    game.Tap("Instructions/Go");
    ASSERT_TRUE(initiated);
    EXPECT_EQ(initiated->selectedTargets, Enemies());
}

TEST_F(TargetingPanelTest, AnAreaKeepsItsPlaceWhenTheAimIsTakenUpAgain)
{
    Open({.targetType = AOE, .maxRange = 2});
    const Vector3 start = hero->GetTransform().Position();
    game.Press(middle);
    HoldAt({0.5f, 0.49f});
    game.Release();
    game.Wait("Instructions/Go", 1);
    game.Press(middle);
    game.WaitUntilGone("Instructions/Go", 1);
    game.Run(0.2f);
    game.Release();
    game.Tap("Instructions/Go");
    ASSERT_TRUE(initiated && initiated->targetPosition);
    EXPECT_NEAR(initiated->targetPosition->x, start.x, 0.05f);
    EXPECT_NEAR(initiated->targetPosition->z, start.z + 2, 0.2f);
}

// A flick of the mouse is let go before the area, which follows the finger a few frames late, has caught up with it;
// it goes where the pull was let go, as after a slow one.
TEST_F(TargetingPanelTest, AQuickDragPlacesTheAreaAsASlowOneDoes)
{
    for (const int frames : {1, 2, 3})
    {
        hero = Selected();
        initiated.reset();
        const Vector3 start = hero->GetTransform().Position();
        Open({.targetType = AOE, .maxRange = 2});
        game.Press(middle);
        game.MoveTo({0.5f, 0.49f}, frames);
        game.Release();
        game.Wait("Instructions/Go", 1);
        game.Tap("Instructions/Go");
        ASSERT_TRUE(initiated && initiated->targetPosition) << frames;
        EXPECT_NEAR(initiated->targetPosition->x, start.x, 0.05f) << frames;
        EXPECT_NEAR(initiated->targetPosition->z, start.z + 2, 0.2f) << frames;
        PlayUntilThePlayerAims();
        game.Run(1.5f);
    }
}

// An area let go where its hero could not land keeps the step open, and says why; a flick never showed it crossed out.
TEST_F(TargetingPanelTest, LettingAnAreaGoWhereThereIsNoRoomSaysSo)
{
    const Vector3 start = hero->GetTransform().Position();
    Enemies().at(0)->GetTransform().SetPosition(start + Vector3{0, 0, 2});
    Open({.targetType = AOE, .maxRange = 2});
    game.Press(middle);
    game.MoveTo({0.5f, 0.49f}, 2);
    game.Release();
    game.Expect("No room to land!");
    game.Run(0.5f);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(driver::FindActive("Instructions/Go").empty());
    EXPECT_FALSE(initiated);
}

// Whose body, on screen, lies nearest to a marker's look.
Handle<Actor> NearestOnScreen(const Transform& look, const ActorList& actors)
{
    const auto distance = [&](const Handle<Actor>& actor) {
        const float height = actor->Data().Get<AppearanceDataComponent>().MeshHeight();
        const Vector3 body = MathUtil::WorldToHudPos(actor->GetTransform().Position() + Vector3::up * height / 2);
        return Vector2::Distance({body.x, body.y}, {look.Position().x, look.Position().y});
    };
    return *std::ranges::min_element(actors, {}, distance);
}

TEST_F(TargetingPanelTest, AMarkerLiesOnTheFoeItChoosesThoughAnotherStandsBehindIt)
{
    ASSERT_GE(Enemies().size(), 2u);
    const Handle<Actor> front = Enemies().at(0), behind = Enemies().at(1);
    behind->GetTransform().SetPosition(front->GetTransform().Position() + Vector3::forward * 1.5f);
    game.Run(0.1f);
    Open({.targetType = SpecificEnemy, .maxTargets = 2});
    Tap(front);
    for (const auto& piece : ArenaEntityManager::Instance().GetTransform().ChildList())
        if (const auto marker = piece->GetObject().GetComponent<UIAbilityTargetSelector>())
        {
            const char* look = marker->IsSelected() ? "Selected" : "Available";
            EXPECT_TRUE(NearestOnScreen(*piece->Find(look), Enemies()) == marker->TargetActor())
                << look << " of the " << (marker->TargetActor() == front ? "front" : "hind") << " foe";
        }
}

TEST_F(TargetingPanelTest, AFallenHeroIsPickedByPortraitAndThenPlaced)
{
    const Handle<Actor> fallen = Heroes().at(3);
    Kill(Enemies().at(0), {fallen});
    game.Run(3);
    Open({.targetType = DeadHero, .maxTargets = 1});
    game.Audit();
    game.Tap("FallenPortrait");
    game.Drag(middle, {0.5f, 0.49f});
    game.Tap("Instructions/Go");
    ASSERT_TRUE(initiated && initiated->targetPosition);
    EXPECT_EQ(initiated->selectedTargets, ActorList{fallen});
}

// A mouse's double click on a choice lands its second click where the next step already listens: on the arena, once
// the portraits have gone, or on the chosen enemy. It does not act there; a click of its own does.
TEST_F(TargetingPanelTest, TheSecondClickOfADoubleClickOnAChoiceIsNoStepOfItsOwn)
{
    const auto clickAt = [this](Vector2 pixel, float after) {
        Input::PostPress(pixel);
        Input::PostRelease(pixel);
        game.Run(after);
    };
    const auto goShows = [] { return !driver::FindActive("Instructions/Go").empty(); };
    const auto pixelOf = [](const Handle<Actor>& actor) {
        const Vector3 at = CameraManager::Instance()
                               .GetCameraByType(CameraTypes::Actor)
                               ->WorldToScreenPoint(actor->GetTransform().Position() + Vector3::up / 2);
        return Vector2{at.x, at.y};
    };
    // A chosen actor stays chosen, whether the choice moved on to Go or more are wanted, and a later tap takes it back.
    Open({.targetType = SpecificEnemy, .maxTargets = 1});
    const Vector2 enemy = pixelOf(Enemies().at(0));
    clickAt(enemy, 0.2f);
    clickAt(enemy, 0.5f);
    EXPECT_TRUE(goShows());
    clickAt(enemy, 0.5f);
    EXPECT_FALSE(goShows());
    game.Tap("Instructions/Cancel");
    game.Run(0.3f);

    Open({.targetType = SpecificAlly, .maxTargets = 2});
    clickAt(pixelOf(Heroes().at(1)), 0.2f);
    clickAt(pixelOf(Heroes().at(1)), 0.5f);
    clickAt(pixelOf(Heroes().at(2)), 0.5f);
    EXPECT_TRUE(goShows());
    game.Tap("Instructions/Cancel");
    game.Run(0.3f);

    const Handle<Actor> fallen = Heroes().at(3);
    Kill(Enemies().at(0), {fallen});
    game.Run(3);
    for (const float gap : {0.15f, 0.3f})
    {
        SCOPED_TRACE(fmt::format("{} s apart", gap));
        Open({.targetType = DeadHero, .maxTargets = 1});
        const std::optional<Vector2> portrait = driver::TapTarget::Find("FallenPortrait").pixel;
        ASSERT_TRUE(portrait) << driver::TapTarget::Find("FallenPortrait").obstacle;
        clickAt(*portrait, gap);
        clickAt(*portrait, 0.5f);
        EXPECT_FALSE(goShows());
        game.Expect("Drag back to pick where they return");
        // A tap of its own where the portrait was places the hero where the user stands, as an undragged aim does.
        clickAt(*portrait, 0.5f);
        EXPECT_TRUE(goShows());
        game.Tap("Instructions/Cancel");
        game.Run(0.3f);
    }
    Open({.targetType = DeadHero, .maxTargets = 1});
    const std::optional<Vector2> portrait = driver::TapTarget::Find("FallenPortrait").pixel;
    ASSERT_TRUE(portrait) << driver::TapTarget::Find("FallenPortrait").obstacle;
    clickAt(*portrait, 0.2f);
    clickAt(*portrait + Vector2{0, 200}, 0.5f);
    EXPECT_TRUE(goShows()) << "a quick click well away from the first is aimed";
}

TEST_F(TargetingPanelTest, GivingUpCostsNoTurnAndAutoPlayTakesOver)
{
    Open({.targetType = FullScreen});
    game.Back();
    game.Run(0.3f);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(IsIn<AimActorState>());

    Open({.targetType = DeadHero, .maxTargets = 1});
    game.Tap("Instructions/Cancel");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Selected(), hero);
    EXPECT_TRUE(Battle().turnData.CanActorTakeAction(hero));

    Open({.targetType = AOE, .maxRange = 1});
    Battle().autoPlayController->ToggleAutoPlay();
    EXPECT_FALSE(IsOpen());
    PlayUntil([this] { return launch.has_value(); }, 5);
    EXPECT_FALSE(initiated);
}

// The squad of the abilities scene on a wide, short screen, where an ability's button lies beside the place of Go.
class WideScreenAbilityTest : public BattleTest
{
protected:
    WideScreenAbilityTest() : BattleTest({.width = 768, .height = 1024, .profile = "veteran"})
    {
        Begin({.tile = "Campaign.Map1.T3", .squad = {"shield", "viking", "gaia", "unicorn"}, .abilitiesReady = true});
        PlayUntilThePlayerAims();
        game.Run(1.5f);
        game.Tap("@shield");
        game.Run(1);
    }

    static Vector2 PixelOf(const std::string& name)
    {
        const driver::TapTarget target = driver::TapTarget::Find(name);
        if (!target.pixel)
            throw driver::DriveError(fmt::format("{} {}", name, target.obstacle));
        return *target.pixel;
    }
    void ClickAt(Vector2 pixel, float after)
    {
        Input::PostPress(pixel);
        Input::PostRelease(pixel);
        game.Run(after);
    }
};

// A brisk player opens an ability, picks two allies a moment apart and taps Go, all within a double click's time. The
// picks on the field come between the click on the ability's button and the one on Go, so those two are no double
// click, though they land close together.
TEST_F(WideScreenAbilityTest, GoCountsAfterQuickPicksThoughTheAbilitysButtonWasNearby)
{
    std::optional<ActiveAbilityInitiatedPayload> initiated;
    ActorEventManager::Instance().SubscribeToBroadcast<ActorEvents::TriggeredAbilityInitiated>(
        [&](const ActorEvent& event) { initiated = event.As<ActiveAbilityInitiatedPayload>(); });
    const Vector2 ability = PixelOf("AbilityButton#2");
    const Vector2 viking = PixelOf("@viking");
    const Vector2 unicorn = PixelOf("@unicorn");
    ASSERT_GT((unicorn - viking).Magnitude(), UIButton::doubleTapReach);
    ClickAt(ability, 0.1f);
    game.Expect("Tap 2 allies");
    ClickAt(viking, 0.25f);
    ClickAt(unicorn, 0.2f);
    const Vector2 go = PixelOf("Instructions/Go");
    ASSERT_LE((go - ability).Magnitude(), UIButton::doubleTapReach) << "Go comes up beside the ability's button";
    ClickAt(go, 0.5f);
    ASSERT_TRUE(initiated);
    EXPECT_EQ(initiated->selectedTargets.size(), 2u);
    EXPECT_FALSE(MenuManager::Instance().GetFirst<ActiveAbilityPanel>());
}

// A hero of its own squad, whose abilities are ready.
class HeroAbilityAimTest : public BattleTest
{
protected:
    HeroAbilityAimTest() : BattleTest("veteran")
    {
        Begin({.tile = "Campaign.Map1.T3", .squad = {"yeti"}});
        PlayUntilThePlayerAims();
        game.Run(1.5f);
        for (const auto& ability : yeti()->Data().Get<AbilityInventoryDataComponent>().TriggeredAbilities())
            ability->ClearCooldown();
    }

    Handle<Actor> yeti() const { return Battle().turnData.CurrentlySelected(); }
    static bool IsOpen() { return !!MenuManager::Instance().GetFirst<ActiveAbilityPanel>(); }
};

// The arena's debug menu picks the hero again while its ability is aimed, which puts its default ability back; the aim
// is given up with it: the panel closes, and the hero keeps its turn and the ability its charge.
TEST_F(HeroAbilityAimTest, PickingTheHeroAgainGivesUpTheAimedAbility)
{
    const Handle<Actor> hero = yeti();
    auto& selection = hero->Data().Get<SelectedAbilityDataComponent>();
    game.Tap("AbilityButton");
    game.Expect("Drag back to place the circle");
    const auto aimed = selection.CurrentAbilityData().As<ITriggeredAbilityDataComponent>();
    ASSERT_TRUE(selection.IsCurrentATriggeredAbility());

    game.Tap("ArenaDebug");
    game.Tap("Reselect");
    game.WaitUntilGone("ArenaDebugMenu", 1);
    game.Run(0.3f);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(IsIn<AimActorState>());
    EXPECT_EQ(yeti(), hero);
    EXPECT_TRUE(selection.IsCurrentDefaultAbility());
    EXPECT_TRUE(Battle().turnData.CanActorTakeAction(hero));
    EXPECT_TRUE(aimed->AbilityIsReady());

    // The ability is still there to be used, and Go carries it out.
    game.Tap("AbilityButton");
    game.Press(middle);
    game.MoveTo({0.5f, 0.49f});
    game.Run(0.2f);
    game.Release();
    game.Tap("Instructions/Go");
    game.Run(0.3f);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(aimed->AbilityIsReady());
    EXPECT_FALSE(Battle().turnData.CanActorTakeAction(hero));
}

} // namespace

} // namespace glimmets
