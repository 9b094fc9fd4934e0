/*
 * Checks the battle HUD and the menus over it against a running battle: selection rings,
 * inspector, pause, banners, health bars, boss bars, status icons, objectives and enemy cards.
 * Most tests call BeginTurn, change the battle's data or send an event, let the game run briefly,
 * then read the widgets or the time scale. The tests of cards and objective texts need no battle
 * and put a prefab under the UI root from the landing page. Several guard shared state, such as
 * the time scale and the battle's wait list, which a menu or an icon must give back.
 */
#include "engine/assets/Resources.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/layout/Layout.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/abilities/slots/ActorAbilityCooldownUIController.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/aiming/panel/ActiveAbilityPanel.h"
#include "game/battle/BattleManager.h"
#include "game/battle/hud/ArenaHUDMenu.h"
#include "game/battle/hud/ArenaMenu.h"
#include "game/battle/hud/ArenaMessagePopup.h"
#include "game/battle/hud/ArenaPauseMenu.h"
#include "game/battle/hud/UIArenaRoundCounter.h"
#include "game/battle/hud/cards/Card.h"
#include "game/battle/hud/cards/CardPanel.h"
#include "game/battle/hud/cards/EnemyInfoPopup.h"
#include "game/battle/hud/inspector/GlimmetInspector.h"
#include "game/battle/hud/inspector/GlimmetInspectorAbilities.h"
#include "game/battle/hud/inspector/GlimmetInspectorEffects.h"
#include "game/battle/hud/objectives/UIObjectiveDisplay.h"
#include "game/battle/hud/status/UIActorStatusWidget.h"
#include "game/battle/hud/status/UIBossHUD.h"
#include "game/battle/hud/status/UICombatStatusIndicator.h"
#include "game/battle/model/ArenaEntityManager.h"
#include "game/battle/rules/AutoPlayController.h"
#include "game/battle/rules/GameRules.h"
#include "game/battle/states/common/GameOverState.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/widgets/UIStarRating.h"
#include "game/maps/data/BaseTileData.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/maps/data/MissionProfileData.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/tutorial/FTUEMenu.h"
#include "support/BattleTest.h"

namespace glimmets
{
namespace
{

class HudTest : public BattleTest
{
protected:
    // Stops where the player aims: by then the HUD is up, an actor is selected and the battle
    // waits, so a test can change things without a turn running on.
    void BeginTurn(const BattleSetup& setup = {})
    {
        Begin(setup);
        PlayUntilThePlayerAims();
    }

    // Dereferences the menu unchecked, so a HUD must be on the stack. The test that takes the HUD
    // down asks MenuManager itself.
    static ArenaHUDMenu& Hud() { return *MenuManager::Instance().GetFirst<ArenaHUDMenu>(); }

    // Creates a prefab directly under the UI root, without going through the menu stack.
    static Handle<SceneObject> Put(const std::string& id)
    {
        return Instantiate(Resources::Load<SceneObject>(id), MenuManager::Instance().UIRoot()->GetTransform());
    }

    // Reads the flag from the ring's animator, where the state that decides its look ends up.
    static bool RingSays(const Handle<Actor>& actor, const char* flag)
    {
        return actor->GetComponentInChildren<UICombatStatusIndicator>()->GetComponent<Animator>()->GetBool(flag);
    }
};

TEST_F(HudTest, EverythingThatABattlePreloadsExists)
{
    // Nothing is loaded until the game has started up as far as its landing page.
    game.Wait("LandingPage");
    for (const std::string& id : ArenaMenu::GetAllAssetsToPreload())
        EXPECT_TRUE(Resources::Load<Object>(id)) << id;
}

TEST_F(HudTest, TheSelectionIsRingedAndInspectedWithItsEffects)
{
    BeginTurn();
    const Handle<Actor> hero = Battle().turnData.CurrentlySelected();
    const Handle<Actor> enemy = Enemies().front();
    EXPECT_TRUE(RingSays(hero, "Selected") && RingSays(hero, "Available") && RingSays(hero, "AllyTurn"));
    EXPECT_FALSE(RingSays(enemy, "Selected") || RingSays(enemy, "AllyTurn") || RingSays(enemy, "PlayerOwned"));
    // Hiding the actor and showing it again must not cost the ring its state, though the selection
    // itself has not changed in between.
    ActorUtils::SetActorVisible(hero, false);
    ActorUtils::SetActorVisible(hero, true);
    EXPECT_TRUE(RingSays(hero, "Selected"));

    const auto inspector = Hud().GetComponentInChildren<GlimmetInspector>();
    EXPECT_EQ(inspector->InspectedActor(), hero);
    // Inspecting a foe changes what the inspector shows, not who is selected.
    Hud().InspectActor(enemy);
    EXPECT_TRUE(inspector->GetComponent<Animator>()->GetBool("InspectingEnemy"));
    EXPECT_FALSE(inspector->GetComponent<Animator>()->GetBool("ActorIsAvailable"));

    const auto stun = std::make_shared<StunStatusEffect>();
    // Given for two turns and not yet ticked, the effect reads "2 of 2" when its icon is tapped.
    enemy->StatusEffects()->AddOrCompoundStatusEffect(stun, hero, BehaviourID(typeid(HudTest)), 2);
    game.Tap("GlimmetInspectorStatusEffect");
    game.Expect("2 of 2 turns left");
    enemy->StatusEffects()->EndStatusEffect(*stun);
    game.WaitUntilGone("GlimmetInspectorStatusEffect", 1);
}

// The conditions are changed step by step: ready but not available, available but cooling down,
// ready with another actor selected, ready with nobody selected, and at last ready with its owner
// selected. The success has to come last, because an open panel stays on the stack and would make
// later checks true.
TEST_F(HudTest, AnAbilityButtonOpensTheTargetingOnlyWhenReadyAndAvailable)
{
    BeginTurn({.tile = "Campaign.Map1.T9"});
    const Handle<Actor> mortar = Enemies().back();
    const auto ability = mortar->Data().Get<AbilityInventoryDataComponent>().PrimaryTriggeredAbilityData();
    const auto tapOpensTargeting = [&] {
        game.Tap("GlimmetInspectorAbilityButton");
        // The panel gets a moment to open; without it a refusal could not be told from a panel
        // still on its way.
        game.Run(0.3f);
        return MenuManager::Instance().IsMenuTypeInStack<ActiveAbilityPanel>();
    };

    ability->ClearCooldown();
    Hud().InspectActor(mortar);
    EXPECT_FALSE(tapOpensTargeting());

    // As if it were the player's own.
    Hud().GetComponentInChildren<GlimmetInspectorAbilityButton>()->GetComponent<Animator>()->SetBool("Available", true);
    // Puts the ability back on cooldown, so that availability alone is shown not to be enough.
    ability->IncrementCooldown();
    EXPECT_FALSE(tapOpensTargeting());
    ability->ClearCooldown();
    EXPECT_FALSE(tapOpensTargeting()) << "another actor is selected";
    Battle().turnData.ClearSelection();
    EXPECT_FALSE(tapOpensTargeting()) << "nobody is selected";
    Battle().turnData.TrySelectActor(mortar);
    EXPECT_TRUE(tapOpensTargeting());
}

TEST_F(HudTest, TheCounterFollowsTheRoundsAndAHiddenPauseButtonStaysHidden)
{
    BeginTurn();
    // The rule set is exchanged in the middle of the battle; its limit of 5 is the second number
    // on the label.
    Battle().stateData.rules = Database::Instance().GetItem<GameRulesDatabaseItem>().GetRuleSetByName("rounds5");
    Hud().RoundCounter().SetMode(UIArenaRoundCounter::ERoundCounterMode::ROUNDS);
    EventManager::NotifyEvent("Arena.HidePauseButton");
    // The label shows the round that the battle is in, as high as that goes.
    for (const auto& [round, text] : {std::pair{2, "Round 2/5"}, {6, "Round 6/5"}})
    {
        Battle().stateData.roundCount = round;
        // Refreshes the label for the new round. It also comes after the pause button was hidden,
        // so the check below shows that a new turn does not bring the button back.
        Hud().ShowPlayerTurn();
        game.Expect(text);
    }
    game.WaitUntilGone("Pause", 0.1f);
    EventManager::NotifyEvent("Arena.ShowPauseButton");
    game.Wait("Pause", 0.1f);
}

TEST_F(HudTest, ABattleWhoseHudWasTakenDownPlaysOnToItsEnd)
{
    Begin({.autoPlay = true});
    // The HUD is not up as soon as the battle begins, so the test waits for it before taking it
    // down.
    PlayUntil([] { return static_cast<bool>(MenuManager::Instance().GetFirst<ArenaHUDMenu>()); });
    MenuManager::Instance().RemoveFirst<ArenaHUDMenu>(false);
    // The turns still tell the screen what happens; with no screen up they tell nobody, and the battle ends.
    EXPECT_NE(PlayOut(), EBattleResult::NONE);
}

TEST_F(HudTest, PausingFreezesTheBattleAndSurrenderLosesIt)
{
    BeginTurn();
    game.Tap("Pause");
    game.Expect("Win the battle");
    // Pausing works through the global time scale: 0 stands still, and surrendering has to set it
    // to 1 again.
    EXPECT_EQ(Time::TimeScale(), 0);
    game.Tap("Surrender");
    EXPECT_EQ(PlayOut(), EBattleResult::LOSE);
    EXPECT_EQ(Time::TimeScale(), 1);
    // The surrender is also counted in the mission's own statistics, one time.
    EXPECT_EQ(Battle().missionData->Stats().Surrenders(), 1);
}

TEST_F(HudTest, TutorialCardsKeepTheBattleStoppedOnlyWhileSomethingStillStopsIt)
{
    BeginTurn();
    // Each call pushes a further card, so two calls leave two on the stack.
    const auto openCard = [] {
        MenuManager::Instance().Push<FTUEMenu>(std::make_shared<FTUEMenu::FTUEMenuContextData>(FTUE::StepData()),
                                               false);
    };
    // The caller passes its line because a failed assertion in here would report the same place
    // for every card. The assertion also leaves only this lambda, not the test.
    const auto closeCard = [](int line) {
        const Handle<FTUEMenu> card = MenuManager::Instance().GetFirst<FTUEMenu>();
        ASSERT_TRUE(card) << line;
        card->OnPress();
    };
    openCard();
    openCard();
    game.Run(0.5f);
    // One of two cards is closed, and the other still holds the time at 0. Closing that one as
    // well lets it run.
    closeCard(__LINE__);
    EXPECT_EQ(Time::TimeScale(), 0) << "under the other card";
    closeCard(__LINE__);
    EXPECT_EQ(Time::TimeScale(), 1);

    // A card that came over the pause menu outlives the pause, as the player gives the battle up.
    game.Tap("Pause");
    openCard();
    game.Run(0.5f);
    closeCard(__LINE__);
    EXPECT_EQ(Time::TimeScale(), 0) << "under the pause menu";
    openCard();
    game.Run(0.5f);
    // The card takes the touches; the player gets to the pause menu beneath it when the card was still loading as
    // the pause came, and shows over it.
    ASSERT_TRUE(CallMethod(*MenuManager::Instance().GetFirst<ArenaPauseMenu>(), "Surrender"));
    EXPECT_EQ(PlayOut(), EBattleResult::LOSE);
    closeCard(__LINE__);
    // This card opened while the pause had already stopped the time. If it put back the scale that
    // it found, 0, the game would stay frozen, so closing it has to depend on what still stops the
    // time now.
    EXPECT_EQ(Time::TimeScale(), 1);
    Leave();
}

TEST_F(HudTest, NoBannerOutlivesTheBattle)
{
    BeginTurn();
    const auto banner = std::make_shared<ArenaMessagePopup::MessageContext>();
    banner->message = "ARENA_MSG_STAGE_INTRO";
    // Far longer than the test runs, so the banner cannot end by itself and has to be taken down
    // with the battle.
    banner->duration = 1000;
    MenuManager::Instance().Push<ArenaMessagePopup>(banner, false);
    game.Run(0.5f);
    ASSERT_TRUE(MenuManager::Instance().IsMenuTypeInStack<ArenaMessagePopup>());
    game.Tap("Pause");
    game.Tap("Surrender");
    EXPECT_EQ(PlayOut(), EBattleResult::LOSE);
    Leave();
    EXPECT_FALSE(MenuManager::Instance().IsMenuTypeInStack<ArenaMessagePopup>());
}

TEST_F(HudTest, ADecidedBattleCannotBeSurrendered)
{
    BeginTurn();
    game.Tap("Pause");
    // Decides the battle behind the open pause menu, as if the win had come just before the tap.
    Battle().stateData.battleResult = EBattleResult::WIN;
    game.Tap("Surrender");
    game.WaitUntilGone("ArenaPauseMenu");
    game.Run(0.1f);
    // The tap still closes the menu, but it neither marks a surrender nor turns the win into a
    // loss.
    EXPECT_FALSE(Battle().stateData.userSurrendered);
    EXPECT_EQ(Battle().stateData.battleResult, EBattleResult::WIN);
}

TEST_F(HudTest, ADecidedBattleHidesThePauseAndTakesALatePauseAwayWithIt)
{
    BeginTurn();
    Kill(Heroes().front(), Enemies());
    // The foes are dead, but the turn still waits for the player; auto-play carries it on to the
    // result.
    Battle().autoPlayController->ToggleAutoPlay();
    ASSERT_EQ(PlayOut(), EBattleResult::WIN);
    game.WaitUntilGone("Pause", 0.1f);

    // A pause whose screen is still on its way as the results take over.
    using Step = GameStates::Arena::Common::GameOverState::EGameOverSubstate;
    // The cast to a reference throws if the machine is in another state, so a wrong state fails
    // the test here.
    const auto& gameOver = dynamic_cast<GameStates::Arena::Common::GameOverState&>(
        *GameStateManager::Instance().CurrentGSM()->CurrentState());
    PlayUntil([&] { return gameOver.CurrentSubstate() == Step::DisplayPostBattle; }, 10);
    auto pause = std::make_shared<ArenaPauseMenu::ArenaPauseMenuContext>();
    // The pause menu gets the same arena data as the HUD, so it belongs to this battle.
    pause->arenaData = Hud().ContextAs<ArenaHUDMenu::ArenaHUDContextData>()->arenaData;
    MenuManager::Instance().Push<ArenaPauseMenu>(pause, false);
    game.Run(1);
    // The late menu must be gone and must not leave the time stopped behind it.
    EXPECT_FALSE(MenuManager::Instance().IsMenuTypeInStack<ArenaPauseMenu>());
    EXPECT_EQ(Time::TimeScale(), 1);
    Leave();
}

TEST_F(HudTest, EachBossHasItsOwnBar)
{
    BeginTurn();
    const ActorList bosses = Enemies();
    for (const Handle<Actor>& boss : bosses)
        UIBossHUD::Instance().AssignBossActor(boss);
    const auto bars = [] {
        // Inactive bars are included, so a dead boss's bar that was merely hidden and still hung
        // under the HUD would be found.
        return UIBossHUD::Instance().GetComponentsInChildren<UIActorStatusWidget>(Inactive::Include);
    };
    const auto before = bars();
    ASSERT_EQ(before.size(), 2u);

    // A dead boss's bar goes back to its pool at once.
    Kill(Heroes().front(), {bosses.front()});
    // The bars follow the order of assignment: the front one was the dead boss's, and the back one
    // must be left in place.
    EXPECT_EQ(bars(), std::vector{before.back()});
    // The pooled bar still exists, so the old handle can be asked whether it was switched off.
    EXPECT_FALSE(before.front()->GetObject().ActiveSelf());
    game.Run(2);
    // Looks again after the death has had time to play out, in case something brings the bar back
    // or removes the other.
    EXPECT_EQ(bars(), std::vector{before.back()});
}

TEST_F(HudTest, StatusIconsHoldTheBattleOnlyWhileTheyAnimate)
{
    BeginTurn();
    const Handle<Actor> enemy = Enemies().front();
    // The second never runs out.
    for (const int turns : {3, 0})
    {
        const auto stun = std::make_shared<StunStatusEffect>();
        enemy->StatusEffects()->AddOrCompoundStatusEffect(stun, Heroes().front(), BehaviourID(typeid(HudTest)), turns);
        game.Wait("UIStatusEffectIcon", 1);
        game.Run(1);
        ActorEventManager::Instance().FireDirectEvent<ActorEvents::StatusEffectTick>(enemy, TypePayload(stun->Kind()));
        // A tick makes the icon with 3 turns animate and hold the battle. The endless one has no
        // count to change, so it must not add to the wait list.
        EXPECT_EQ(Battle().gameStateWaitlist.HasReferences(), turns > 0);
        game.Run(1);
        // The hold has to be gone a second later, or the battle would wait for an animation that
        // has ended.
        EXPECT_FALSE(Battle().gameStateWaitlist.HasReferences());

        enemy->StatusEffects()->EndStatusEffect(*stun);
        game.WaitUntilGone("UIStatusEffectIcon", 1);
        // Removing the icon must not leave a hold behind either.
        EXPECT_FALSE(Battle().gameStateWaitlist.HasReferences());
    }
}

TEST_F(HudTest, LostHealthLingersOnTheBarUntilATurnEnds)
{
    BeginTurn();
    const Handle<Actor> hero = Heroes().front();
    const auto widget = UIActorStatusWidget::AttachNewInstanceToActor(hero, true);
    // The bar has two layers: Fill shows the health that is left, Preview the part just lost.
    const auto shown = [&](const char* bar) {
        return widget->GetTransform().Find("Look/Health")->Find(bar)->GetComponent<ProgressBar>()->Value();
    };
    auto& health = hero->Data().Get<HealthDataComponent>();
    // The blow leaves 2% of the health, yet the bar reads 0.05 below: a living actor's bar does
    // not sink under 5%.
    Hurt(Enemies().front(), {hero}, health.GetMaxHealth() * 0.98f);
    game.Run(1);
    EXPECT_FLOAT_EQ(shown("Fill"), 0.05f);
    EXPECT_FLOAT_EQ(shown("Preview"), 1);

    // The foe's turn ends, not the hero's, and that is enough for the lost part to drain away.
    ActorEventManager::Instance().FireBroadcastEvent<ActorEvents::ActorTurnEnd>(BasicActorPayload(Enemies().front()));
    game.Run(0.4f);
    EXPECT_FLOAT_EQ(shown("Preview"), 0.05f);

    health.AddHealth(health.GetMaxHealth());
    // Healing reverses the roles. Preview jumps to the new value at once, before the game has run
    // at all, and Fill climbs after it.
    EXPECT_FLOAT_EQ(shown("Preview"), 1);
    EXPECT_FLOAT_EQ(shown("Fill"), 0.05f);
    game.Run(0.5f);
    EXPECT_FLOAT_EQ(shown("Fill"), 1);
}

TEST_F(HudTest, TheLittleHealthLeftToAFoeShowsBesideItsLevel)
{
    BeginTurn();
    const Handle<Actor> villain = Enemies().front();
    const auto widget = UIActorStatusWidget::AttachNewInstanceToActor(villain, true);
    auto& health = villain->Data().Get<HealthDataComponent>();
    // Leaves 7 parts in 305, about 2.3%. An actor with 305 health would keep 7.
    Hurt(Heroes().front(), {villain}, health.GetMaxHealth() * (1 - 7.f / 305));
    game.Run(1);
    // The foe must be alive but under the 5% at which the bar stops shrinking, or the checks below
    // would not test a small remainder.
    ASSERT_FALSE(health.IsDead());
    ASSERT_LT(health.PercentRemaining(), 0.05f);

    const Transform& look = *widget->GetTransform().Find("Look");
    // Badge and bars are measured in the space of their common parent, so their edges can be
    // compared.
    const Rect badge = Layout::RectIn(*look.Find("Badge")->GetComponent<Widget>(), look);
    for (const char* bar : {"Fill", "Preview"})
    {
        const auto fill = look.Find("Health")->Find(bar)->GetComponent<SpriteWidget>();
        const Rect track = Layout::RectIn(*fill, look);
        // The bar must start to the right of the badge's right edge, or the badge would cover the
        // little that is filled.
        EXPECT_GE(track.x, badge.XMax()) << bar << " begins under the level badge";
        // The visible part is the track's width times the fill: a track 60 wide filled to 0.05
        // shows 3, which passes.
        EXPECT_GT(track.width * fill->FillAmount(), 2) << bar;
    }
}

// Where an actor's bar and counter stand in the order in which they are drawn.
std::vector<int> DrawPlaces(const Handle<Actor>& actor)
{
    // Children are visited in drawing order, so the places come out ascending and the last one is
    // drawn on top.
    std::vector<int> places;
    const auto& pieces = ArenaEntityManager::Instance().GetTransform().ChildList();
    for (int place = 0; place < static_cast<int>(pieces.size()); ++place)
    {
        const SceneObject& piece = pieces[static_cast<size_t>(place)]->GetObject();
        const auto bar = piece.GetComponent<UIActorStatusWidget>();
        const auto counter = piece.GetComponent<ActorAbilityCooldownUIController>();
        // A child may be a bar, a counter or neither. The handles are tested first, so a child
        // without the component is not asked whom it follows.
        if ((bar && bar->FollowedTransform() == &actor->GetTransform()) ||
            (counter && counter->FollowedActor() == actor))
            places.push_back(place);
    }
    return places;
}

TEST_F(HudTest, TheBarsOfANearerActorAreDrawnOverThoseOfOneFurtherOff)
{
    BeginTurn();
    const Handle<Actor> hero = Heroes().front();
    const Handle<Actor> villain = Enemies().front();
    const Vector3 centre = villain->GetTransform().Position();
    // Both actors take each role in turn, so the order has to follow from where they stand and not
    // from who they are or which bar was made first.
    for (const auto& [near, far] : {std::pair(hero, villain), std::pair(villain, hero)})
    {
        // Only the distance changes: one actor goes 1.2 forward of the common spot while the other
        // stands on it.
        far->GetTransform().SetPosition(centre + Vector3::forward * 1.2f);
        near->GetTransform().SetPosition(centre);
        game.Run(0.1f);
        const std::vector<int> nearer = DrawPlaces(near), further = DrawPlaces(far);
        // Guards the comparison below, as the minimum and maximum of an empty list are undefined.
        ASSERT_FALSE(nearer.empty() || further.empty());
        // The topmost piece of the further actor must lie below the lowest piece of the nearer
        // one, so the two sets may not interleave.
        EXPECT_LT(std::ranges::max(further), std::ranges::min(nearer)) << near->Tag() << " in front";
    }
    // A villain's counter lies over its own bar.
    const std::vector<int> places = DrawPlaces(villain);
    ASSERT_EQ(places.size(), 2u);
    // The later place is drawn on top, so it has to belong to the counter.
    EXPECT_TRUE(ArenaEntityManager::Instance()
                    .GetTransform()
                    .GetChild(places[1])
                    ->GetObject()
                    .GetComponent<ActorAbilityCooldownUIController>());
}

TEST_F(HudTest, ObjectivesNameTheirHeroesAndLeaveNoStaleLines)
{
    game.Wait("LandingPage");
    // The objective display comes with the pause menu's prefab, so no battle has to be paused to
    // get one.
    const auto display = Put("UI/Arena/ArenaPauseMenu")->GetComponentInChildren<UIObjectiveDisplay>();
    const ScoringRequirementDTO anyone{.index = TrackableIndex::Kills, .requiredScore = 1};
    const ScoringRequirementDTO some{.index = TrackableIndex::Kills,
                                     .requiredScore = 2,
                                     .elementConstraint = ElementConstraints::Fire,
                                     .typeConstraint = GlimmetTypeConstraints::Smacker};
    EXPECT_EQ(UIObjectiveBase::GetStarObjectiveDescription(anyone), "Defeat an enemy");
    // The score of 2 brings the number and the plural, and the constraints add the heroes' element
    // and type.
    EXPECT_EQ(UIObjectiveBase::GetStarObjectiveDescription(some), "Defeat 2 enemies with Fire Smacker heroes");

    display->DisplayCampaignObjectives({{anyone, some, some}}, nullptr);
    // Showing one objective after three must remove the two surplus lines, or the count below
    // would be 3.
    display->DisplayCampaignObjectives({{anyone}}, nullptr);
    EXPECT_EQ(display->GetComponentsInChildren<UIObjectiveBase>().size(), 1u);

    // The first objective has been completed one time, so it shows its second value, 11. The
    // progress list has no entry for the other, which counts as not yet completed and shows its
    // first value, 200.
    display->DisplayGuildObjectives({{anyone, some}}, nullptr, {.pointValues = {{100, 11}, {200, 22}}},
                                    {{.timesCompleted = 1}});
    game.Expect("+11");
    game.Expect("+200");
}

TEST_F(HudTest, AnObjectiveIsMetOnlyByTheHeroesThatItNames)
{
    BeginTurn({.squad = {"blizzard", "viking"}});
    const ArenaDataTracker* tracker = Battle().dataTracker.get();
    const ScoringRequirementDTO anyone{.index = TrackableIndex::Kills, .requiredScore = 1};
    const ScoringRequirementDTO byFire{
        .index = TrackableIndex::Kills, .requiredScore = 1, .elementConstraint = ElementConstraints::Fire};
    const ActorList enemies = Enemies();
    ASSERT_GE(enemies.size(), 2u);
    const auto hero = [this](const char* tag) {
        for (const Handle<Actor>& actor : Heroes())
            if (actor->Tag() == tag)
                return actor;
        // Throwing names the absent hero in the failure; an empty handle would fail later and less
        // clearly.
        throw std::runtime_error(tag);
    };

    // The squad has its kill, but the fire hero has not.
    Kill(hero("blizzard"), {enemies.front()});
    EXPECT_TRUE(UIObjectiveBase::IsRequirementMet(anyone, tracker));
    EXPECT_FALSE(UIObjectiveBase::IsRequirementMet(byFire, tracker));
    Kill(hero("viking"), {enemies.back()});
    EXPECT_TRUE(UIObjectiveBase::IsRequirementMet(byFire, tracker));
}

TEST_F(HudTest, TheBossIntroductionShowsItsBannerOverAnEmptyMessage)
{
    BeginTurn();
    const auto banner = std::make_shared<ArenaMessagePopup::MessageContext>();
    // The message stays empty and is not to be looked up as a text key, so the banner has to show
    // without any text.
    banner->shouldLocalize = false;
    banner->showBossBanner = true;
    MenuManager::Instance().Push<ArenaMessagePopup>(banner, false);
    game.Run(0.2f);
    const Handle<ArenaMessagePopup> popup = MenuManager::Instance().GetFirst<ArenaMessagePopup>();
    ASSERT_TRUE(popup);
    // The boss banner lies over the positive sweep, so both are active while the negative one
    // stays off.
    for (const char* name : {"Positive", "Boss"})
        EXPECT_TRUE(popup->GetTransform().Find("Sweep/" + std::string(name))->GetObject().ActiveSelf()) << name;
    EXPECT_FALSE(popup->GetTransform().Find("Sweep/Negative")->GetObject().ActiveSelf());
}

TEST_F(HudTest, CardsFillTheirPanelAndOpenTheEnemysDescription)
{
    game.Wait("LandingPage");
    const auto panel = Put("UI/Cards/CardPanel")->GetComponent<CardPanel>();
    // A high depth lifts the cards over the landing page, so that the tap further down reaches
    // them.
    panel->GetObject().AddComponent<Panel>()->depth = 900;
    const BaseTileData& tile = *BattleManager::Data()->GetTile("Campaign.Map1.T1");
    const CardData grunt(StageLayoutData::VillainPlacement("grunt", "water"), tile, CardData::EWidth::Single);
    const CardData boss(StageLayoutData::BossPlacement("boss_chief"), tile, CardData::EWidth::Double);
    // The sorter puts the boss ahead of the ordinary villain.
    EXPECT_TRUE(CardData::Sorter()(boss, grunt));

    // The second boss would overflow, and the villain after it still fits.
    panel->Show({grunt}, 4, false);
    // The cards from the call before must make way. Of the 4 places the boss takes 2 and the grunt
    // 1; another boss would need 5 and is left out, and the last grunt fills the row.
    panel->Show({boss, grunt, boss, grunt}, 4, false);
    std::vector<float> places;
    for (const Handle<Card>& card : panel->GetComponentsInChildren<Card>())
        places.push_back(card->GetTransform().LocalPosition().x);
    // A single card is 140 wide, so the row runs from -280 to 280. The boss covers -280 to 0 with
    // its centre at -140, and the grunts are centred at 70 and 210.
    EXPECT_EQ(places, (std::vector<float>{-140, 70, 210}));

    game.Run(0.5f);
    game.Tap("Card#2");
    game.Wait("EnemyInfoPopup");
    // The grunt's element was given by its placement, and the popup must show that one.
    game.Expect("Water");
    game.Audit();
}

TEST_F(HudTest, ARivalsHeroCardDescribesTheRivalsHeroNotThePlayersOwn)
{
    game.Wait("LandingPage");
    const auto panel = Put("UI/Cards/CardPanel")->GetComponent<CardPanel>();
    panel->GetObject().AddComponent<Panel>()->depth = 900;
    const int ownLevel = GlimmetManager::Instance().GetGlimmetLevelData("viking")->Level();
    // The level differs from the player's own viking, so a popup filled from the player's profile
    // would show another number.
    CardData rivals("viking", ownLevel + 6, 2, true, CardData::EWidth::Single);
    rivals.evoLevel = 1;
    panel->Show({rivals}, 4, false);

    game.Run(0.5f);
    game.Tap("Card");
    game.Wait("EnemyInfoPopup");
    // The detail menu must stay closed: the card's hero shares its tag with one of the player's,
    // but is not that hero.
    EXPECT_FALSE(MenuManager::Instance().GetFirst<HeroDetailMenu>());
    const auto popup = MenuManager::Instance().GetFirst<EnemyInfoPopup>();
    // Levels count from 0 and are shown from 1: with an own level of 4 the rival has 10, and the
    // popup says 11.
    game.Expect(Format(LocalizeUtils::Locale(), "Level {0:N0}", ownLevel + 7));
    int lit = 0;
    for (const Handle<UIStar>& star : popup->GetComponentInChildren<UIStarRating>()->Stars())
        lit += star->State() == UIStar::eStarState::ON;
    EXPECT_EQ(lit, 2);
    game.Audit();
}

} // namespace
} // namespace glimmets
