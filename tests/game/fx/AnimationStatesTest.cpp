/*
 * Drives the animation state machines of heroes, villains, obstacles, blasts and relays through
 * simulated battles, and compares the states they pass through with the expected ones. A typical
 * test chooses a machine, spawns actors, begins the round, causes something through an event or a
 * data value, and then lets time run until a state is reached. States are sampled while time runs,
 * whereas cues and state exits are recorded from events. The machine is fixed when an actor is
 * built, so it has to be chosen before the spawn.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/abilities/spawned/Blast.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/aiming/launch/LaunchDataComponent.h"
#include "game/aiming/path/PredictedPath.h"
#include "game/aiming/targets/TargetValidators.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/fx/animation/AnimationDataComponent.h"
#include "game/fx/animation/AnimationRelay.h"
#include "support/AbilityTest.h"

namespace glimmets
{
namespace
{

using namespace ActorEvents;
using State = AnimStateID;
using States = std::vector<State>;

class AnimationStatesTest : public AbilityTest
{
protected:
    static AnimationStateMachine& Machine(const Handle<Actor>& actor)
    {
        return actor->Data().Get<AnimationDataComponent>().StateMachine();
    }
    // Returns false when the time runs out, so a negated call with a short time shows that the
    // actor does not enter the state in that period.
    static bool Reaches(const Handle<Actor>& actor, State state, float seconds = 10)
    {
        return RunUntil([&] { return Machine(actor).CurrentStateID() == state; }, seconds);
    }
    // Asks for the model's object and not the actor's, since an actor can stay registered and
    // working while its model is hidden.
    static bool IsShown(const Handle<Actor>& actor)
    {
        return actor->Data().Get<AppearanceDataComponent>().PrefabSceneObject()->ActiveInHierarchy();
    }

    // The states that it goes through from now on, up to that one.
    static States RoadTo(const Handle<Actor>& actor, State last)
    {
        States road;
        // The state at the start is not part of the road; only changes are recorded.
        State previous = Machine(actor).CurrentStateID();
        RunUntil([&] {
            const State now = Machine(actor).CurrentStateID();
            if (std::exchange(previous, now) != now)
                road.push_back(now);
            // Without the first condition, a wait for Idle that starts in Idle would end before
            // anything had happened. If the last state never comes, the road so far is returned,
            // and some tests rely on that.
            return !road.empty() && now == last;
        });
        return road;
    }

    // Until the test ends. Throws away the pooled actors, which keep the machine that they were built with.
    void Rig(const std::string& tag, const std::string& machine)
    {
        actors.DiscardAllActors();
        actors.ClearCache();
        // This is a reference into the database, so actors of this tag that are spawned afterwards
        // are built with the named machine.
        auto& set = Database::Instance().GetItem<ActorsDatabaseItem>().GetActor(tag).Get<AnimationAttributeSet>();
        set.animationStateMachineName = machine;
    }

    // Starts both records afresh for one actor. Call it before the action under test, as nothing
    // earlier is picked up.
    void Listen(const Handle<Actor>& actor)
    {
        cues.clear();
        exits.clear();
        Bus().SubscribeToDirectEvent<AnimationTriggerActionEvent>(actor, [this](const ActorEvent& event) {
            cues.push_back(event.As<AnimationEventGenericPayload>().triggerType);
        });
        Bus().SubscribeToDirectEvent<AnimationExitStateEvent>(actor, [this](const ActorEvent& event) {
            exits.push_back(event.As<AnimationExitStateEventPayload>().animStateID);
        });
    }

    std::vector<TriggerType_Action> cues;
    // Filled from exit events, so it doesn't depend on how often the state is sampled, which
    // matters when time runs fast.
    States exits;
};

// These machines are all expected to slide, rest, wind up, cancel and launch in the same way. The
// standing ones are added only in the test of triggered abilities.
const std::vector<std::string> movingMachines = {"FloatingGlimmetASM",
                                                 "FloatingBlasterGlimmetASM",
                                                 "FloatingJumperGlimmetASM",
                                                 "RollingGlimmetASM",
                                                 "RollingBlasterGlimmetASM",
                                                 "RollingJumperGlimmetASM",
                                                 "ZadezoziASM",
                                                 "VizaruASM",
                                                 "DaviriASM",
                                                 "ZividASM"};

TEST_F(AnimationStatesTest, CharacterSetsCoverEveryTagAndGiveTheirCuesBeforeTheStateMovesOn)
{
    // These clips accompany situations with no fixed length, so one that stopped at its end would
    // leave the figure frozen.
    const std::set mustLoop{AnimTag::Idle, AnimTag::MenuIdle, AnimTag::Victory, AnimTag::WindUp, AnimTag::Ballmode};
    for (const char* name : {"Hero", "Villain", "Boss", "Turret"})
    {
        const AnimDefaultSet& set =
            *Database::Instance().GetItem<AnimationDefaultsDatabaseItem>().TryGetAnimationDefaultSet(name);
        for (const AnimTag tag : EnumValues<AnimTag>())
        {
            SCOPED_TRACE(name + (" " + EnumName(tag)));
            ASSERT_EQ(set.TryGetAnimsForTag(tag) != nullptr, tag != AnimTag::NONE);
            // NONE has no animations and its lookup gives null, so an empty list stands in for it.
            for (const AnimInfo& info : tag == AnimTag::NONE ? AnimInfos() : *set.TryGetAnimsForTag(tag))
            {
                const auto clip = VAMAPI::GetAsset<AnimationClip>(info.animPath);
                EXPECT_TRUE(!mustLoop.contains(tag) || clip->wrapMode == WrapMode::Loop);
                // A cue in the last tenth of a clip could be lost if the state moves on shortly
                // before the clip is over.
                for (const ClipEvent& event : clip->events)
                    EXPECT_LT(event.time, 0.9f * clip->length);
            }
        }
    }
}

TEST_F(AnimationStatesTest, EveryMovingHeroArrivesSlidesRestsAndIsDiscardedAfterItsDeathClip)
{
    for (const std::string& machine : movingMachines)
    {
        SCOPED_TRACE(machine);
        Rig("gaia", machine);
        const auto hero = SpawnHero("gaia");
        RunFor(1);
        // A hero stays hidden after its spawn until the round begins, even when a second has
        // passed.
        EXPECT_FALSE(IsShown(hero));
        BeginRound();
        EXPECT_TRUE(IsShown(hero));

        // The body is pushed directly, without a launch, so the machine has to notice the movement
        // by itself.
        hero->GetComponent<Rigidbody>()->SetVelocity({0, 0, 4});
        EXPECT_EQ(RoadTo(hero, State::Idle), (States{State::Move, State::Idle}));

        // The damage is far above any health in use, so this one hit is deadly.
        Hurt(hero, hero, 1e6f);
        EndTurn(hero);
        EXPECT_EQ(RoadTo(hero, State::DeadIdle), (States{State::Death, State::DeadIdle}));
        EXPECT_FALSE(IsShown(hero));
        // The death clip only hides the model. The actor stays registered until this further end
        // of turn.
        EndTurn(hero);
        EXPECT_FALSE(actors.IsRegistered(hero));
    }
}

TEST_F(AnimationStatesTest, AHerosAbilityGoesThroughItsCloseUpAndGivesOneCueEvenAtHighSpeed)
{
    const auto hero = SpawnHero("viking");
    BeginRound();
    Listen(hero);
    // Ten times the speed makes each frame cover ten times as much of a clip, which is where a cue
    // could be skipped or given twice.
    Time::SetTimeScale(10);
    Bus().FireDirectEvent<TriggeredAbilityInitiated>(hero);
    const States road{State::GlamourShot, State::RelocateIn, State::SecondaryTriggeredAbility};
    // The wait for Idle lets the ability's state end as well, so that its exit is in the record
    // before the comparison.
    ASSERT_TRUE(Reaches(hero, road.back()) && Reaches(hero, State::Idle));
    EXPECT_EQ(exits, road);
    EXPECT_EQ(cues, std::vector{TriggerType_Action::ExecuteAbility});
    EXPECT_TRUE(IsShown(hero));
}

// A hero touched again while its ability is aimed goes back to its default ability, and a confirmation that comes
// after that still plays the aimed ability's clips, which show that ability's own effects.
TEST_F(AnimationStatesTest, AnAbilitysClipShowsItsOwnEffectAlsoAfterTheSelectionHasGoneBack)
{
    const auto yeti = SpawnHero("yeti", {0, 0, -3}, 3);
    BeginRound();
    Select(yeti);
    auto& selection = yeti->Data().Get<SelectedAbilityDataComponent>();
    selection.SelectAbility(AbilitySlot::SecondaryTriggered);
    // The ability's data is taken while it is still selected. The event carries it along, so the
    // machine need not ask for a selection that has meanwhile changed.
    const auto tracks = selection.CurrentAbilityData();
    selection.SelectDefaultAbility();
    Bus().FireDirectEvent<TriggeredAbilityInitiated>(yeti, ActiveAbilityInitiatedPayload(tracks, {}, Vector3{0, 0, 2}));
    // Looks for the effect by name among the pooled prefabs attached anywhere below the hero.
    const auto shown = [&] {
        for (const auto& effect : yeti->GetObject().GetComponentsInChildren<PrefabCacheInstance>())
            if (effect->GetObject().Name() == "Avalanche")
                return true;
        return false;
    };
    EXPECT_TRUE(RunUntil(shown, 5));
    EXPECT_TRUE(Reaches(yeti, State::Idle));
}

// A hero that beams out of the close-up and into its place is squeezed and stretched, never flattened to a sheet.
TEST_F(AnimationStatesTest, AHeroBeamingInKeepsItsRoundness)
{
    const auto hero = SpawnHero("viking");
    BeginRound();
    const auto model = hero->Data().Get<AppearanceDataComponent>().PrefabSceneObject();
    const auto root = model->FindDescendant("bone_root");
    float thinnest = 1;
    Bus().FireDirectEvent<TriggeredAbilityInitiated>(hero);
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vector3 scale = root->GetTransform().LocalScale();
            // Frames in which the model is hidden or almost shrunk to nothing are passed over, as
            // a ratio says little there. Otherwise the narrower side is compared with the height:
            // a width of 0.5 at a height of 1 gives 0.5, which is still round enough.
            if (model->ActiveInHierarchy() && scale.y > 0.25f)
                thinnest = std::min(thinnest, std::min(scale.x, scale.z) / scale.y);
            return Machine(hero).CurrentStateID() == State::SecondaryTriggeredAbility;
        },
        10));
    EXPECT_GT(thinnest, 0.4f);
}

// The trapper's barrage is a volley of four, which the machines pace in different ways.
TEST_F(AnimationStatesTest, EveryMachineSeesATriggeredAbilityThrough)
{
    std::vector<std::string> machines = movingMachines;
    machines.insert(machines.end(), {"BaseGlimmetASM", "MortarASM", "TeslaASM"});
    // These two follow their own hero's ability.
    std::erase_if(machines, [](const std::string& name) { return name == "VizaruASM" || name == "ZadezoziASM"; });
    for (const std::string& machine : machines)
    {
        SCOPED_TRACE(machine);
        Rig("trapper", machine);
        // Choosing the machine has discarded the actors of the previous pass, so both sides are
        // spawned anew each time.
        SpawnHero("viking", {0, 0, -5});
        const auto trapper = SpawnVillain("trapper", {0, 0, 4});
        BeginRound();
        Listen(trapper);
        Select(trapper);
        trapper->Data().Get<SelectedAbilityDataComponent>().SelectPrimaryTriggeredAbility();
        // The ability is executed and not initiated, so the road has no close-up or relocation
        // before the ability's state.
        Bus().FireDirectEvent<TriggeredAbilityExecute>(trapper);
        EXPECT_EQ(RoadTo(trapper, State::Idle), (States{State::PrimaryTriggeredAbility, State::Idle}));
        // Machines may give more cues than the four shots, so only the lower bound is fixed.
        EXPECT_GE(cues.size(), 4u);
    }
}

TEST_F(AnimationStatesTest, ABlasterFiresOneVolleyAfterItsLaunchEvenWhileFidgeting)
{
    const auto hero = SpawnHero("astro");
    SpawnVillain("boss_chief", {0, 0, 5});
    BeginRound();
    Select(hero);
    Listen(hero);
    // Fidgeting starts by itself after some time at rest, hence the longer wait.
    ASSERT_TRUE(Reaches(hero, State::Fidget, 25));
    Bus().FireDirectEvent<ActorPostLaunch>(hero);
    EXPECT_EQ(RoadTo(hero, State::Idle), (States{State::Attack, State::Idle}));
    // The extra time would let a second volley show itself. Exactly three cues must have arrived
    // by then.
    RunFor(2);
    EXPECT_EQ(cues, std::vector(3, TriggerType_Action::FireProjectile));
}

TEST_F(AnimationStatesTest, ADeathIsRememberedWhateverTheStateAndForgottenByThePool)
{
    // Taken before any actor is spawned, so that subscriptions left behind by discarded actors
    // show up as a higher count.
    const size_t subscriptions = Bus().TotalSubscriptionCount();
    // The second life reuses what the pool kept from the first. A death still remembered there
    // would spoil its road.
    for (int life = 0; life < 2; ++life)
    {
        const auto hero = SpawnHero("viking");
        const auto boss = SpawnVillain("boss_chief", {0, 0, 5});
        BeginRound();
        for (const auto& unit : {hero, boss})
        {
            Bus().FireDirectEvent<InstantShieldDestroy>(unit);
            ASSERT_TRUE(Reaches(unit, State::Distress));
            Hurt(hero, unit, 1e6f);
            // The deadly hit lands during Distress. It doesn't cut that state short but is kept,
            // and acted on after passing through Idle.
            EXPECT_EQ(RoadTo(unit, State::DeadIdle), (States{State::Idle, State::Death, State::DeadIdle}));
        }
        actors.DiscardAllActors();
        EXPECT_LE(Bus().TotalSubscriptionCount(), subscriptions);
    }
}

TEST_F(AnimationStatesTest, AWindUpIsCancelledOrLaunchedByEveryMovingKind)
{
    for (const std::string& machine : movingMachines)
    {
        SCOPED_TRACE(machine);
        Rig("viking", machine);
        const auto hero = SpawnHero("viking");
        BeginRound();
        Select(hero);
        // A reference into the hero's launch data, so that writing to it acts like a player
        // drawing back or letting go.
        float& power = hero->Data().Get<LaunchDataComponent>().currentPower;
        power = 6;
        ASSERT_TRUE(Reaches(hero, State::WindUp));
        // The pose is held for as long as there is power, and does not time out.
        EXPECT_FALSE(Reaches(hero, State::Idle, 1));
        power = 0;
        EXPECT_EQ(RoadTo(hero, State::Idle), (States{State::CancelWindup, State::Idle}));

        power = 6;
        ASSERT_TRUE(Reaches(hero, State::WindUp));
        // The exchange hands 6 to the payload and sets the stored power to zero in one step. Left
        // at 6, it would wind the hero up again after the slide. The launch must lead to Move,
        // although zero power alone means a cancelled wind-up.
        Bus().FireDirectEvent<LaunchActor>(hero, LaunchActorPayload(hero, std::exchange(power, 0), nullptr));
        EXPECT_EQ(RoadTo(hero, State::Idle), (States{State::Move, State::Idle}));
    }
}

// The close-up that the ability opens waits for this pose, with the input blocked.
TEST_F(AnimationStatesTest, AnAbilitySetOffDuringAWindUpStillGetsItsPose)
{
    const auto hero = SpawnHero("viking");
    BeginRound();
    Select(hero);
    hero->Data().Get<LaunchDataComponent>().currentPower = 6;
    ASSERT_TRUE(Reaches(hero, State::WindUp));
    Bus().FireDirectEvent<TriggeredAbilityInitiated>(hero);
    // The power is still 6, which by itself would start another wind-up from Idle. The waiting
    // ability has to come first.
    EXPECT_EQ(RoadTo(hero, State::GlamourShot), (States{State::Idle, State::GlamourShot}));
}

TEST_F(AnimationStatesTest, AJumperKilledInTheAirLandsAndThenDies)
{
    const auto hero = SpawnHero("blizzard");
    BeginRound();
    Select(hero);
    // The jump follows a path given with the launch, here a single straight segment of five units.
    const auto path = std::make_shared<PredictedPath>();
    path->segments.emplace_back(Vector3::zero, Vector3{0, 0, 5});
    float& power = hero->Data().Get<LaunchDataComponent>().currentPower = 5;
    ASSERT_TRUE(Reaches(hero, State::WindUp));
    Bus().FireDirectEvent<LaunchActor>(hero, LaunchActorPayload(hero, std::exchange(power, 0), path));
    // The hit has to land while the hero is still rising, so the test waits for the clip and not
    // for a state.
    ASSERT_TRUE(RunUntil([&] { return Machine(hero).ClipPlayer().IsAnimClipPlayingByTag(AnimTag::JumpIdleUp); }));
    Hurt(hero, hero, 1e6f);
    ASSERT_TRUE(RunUntil([&] { return Machine(hero).ClipPlayer().IsAnimClipPlayingByTag(AnimTag::JumpLand); }));
    // From the landing it goes straight to Death, with no Idle in between.
    EXPECT_EQ(RoadTo(hero, State::Death), States{State::Death});
}

TEST_F(AnimationStatesTest, ARestingHeroReactsByPriority)
{
    const auto hero = SpawnHero("viking");
    const auto ally = SpawnHero("gaia", {2, 0, 0});
    const auto villain = SpawnVillain("grunt", {0, 0, 5});
    BeginRound();

    Hurt(villain, hero, 1);
    EXPECT_EQ(RoadTo(hero, State::Idle), (States{State::OnHurt, State::Idle}));

    hero->StatusEffects()->AddOrCompoundStatusEffect(std::make_shared<FrozenStatusEffect>(), villain, {}, 1);
    ASSERT_TRUE(Reaches(hero, State::Frozen));
    // Being frozen lasts until the effect is ended, not for the length of a clip.
    EXPECT_FALSE(Reaches(hero, State::Idle, 3));
    hero->StatusEffects()->EndStatusEffect(*hero->StatusEffects()->GetStatusEffect<FrozenStatusEffect>());
    ASSERT_TRUE(Reaches(hero, State::Idle));

    // Both deaths fall in the same moment, one on each side, and the hero mourns its ally.
    Hurt(hero, villain, 1e6f);
    Hurt(hero, ally, 1e6f);
    EXPECT_EQ(RoadTo(hero, State::Idle), (States{State::MournDeath, State::Idle}));

    // One twentieth of the health is left. The hero stays badly hurt and does not return to Idle,
    // so the road runs out of time with this single state in it.
    Hurt(ally, hero, 0.95f * HealthOf(hero));
    EXPECT_EQ(RoadTo(hero, State::Idle), States{State::HeavilyInjured});

    Battle().stateData.battleResult = EBattleResult::WIN;
    // Victory outranks even the injury, which has not been healed here.
    EXPECT_TRUE(Reaches(hero, State::Victory));
}

// A second hit starts the flinch over; a hit taken while badly hurt is shown once the injury has been healed.
TEST_F(AnimationStatesTest, AFlinchStartsOverAtEachHitAndWaitsOutAnInjury)
{
    const auto hero = SpawnHero("viking");
    const auto villain = SpawnVillain("grunt", {0, 0, 5});
    BeginRound();
    // Measures from the last hit to the return to Idle. With 0 there is no second hit, and the
    // time counts from the start of the flinch.
    const auto flinch = [&](float secondHitAfter) {
        Hurt(villain, hero, 1);
        EXPECT_TRUE(Reaches(hero, State::OnHurt));
        RunFor(secondHitAfter);
        const float start = Time::Now();
        if (secondHitAfter > 0)
            Hurt(villain, hero, 1);
        EXPECT_TRUE(Reaches(hero, State::Idle));
        return Time::Now() - start;
    };
    const float whole = flinch(0);
    // The second hit comes after 0.2 seconds, so the flinch must be longer than that for the hit
    // to fall inside it.
    ASSERT_GT(whole, 0.3f);
    // A flinch that ran on would end 0.2 seconds too early, well outside the tolerance of 0.05.
    EXPECT_NEAR(flinch(0.2f), whole, 0.05f);

    Hurt(villain, hero, 0.95f * HealthOf(hero));
    ASSERT_TRUE(Reaches(hero, State::HeavilyInjured));
    EXPECT_FALSE(Reaches(hero, State::Idle, 2));
    auto& health = hero->Data().Get<HealthDataComponent>();
    // Healing nine tenths of the full health lifts the hero out of the injured state. The hit that
    // caused the injury is then shown as a flinch.
    health.AddHealth(0.9f * health.GetMaxHealth());
    EXPECT_EQ(RoadTo(hero, State::Idle), (States{State::OnHurt, State::Idle}));
}

TEST_F(AnimationStatesTest, AHeroShownInAMenuNeverFlinches)
{
    const auto shown = SpawnHero("viking", {}, 1, ActorFilterType::UI);
    const auto fighting = SpawnHero("viking", {3, 0, 0});
    BeginRound();
    ASSERT_TRUE(Reaches(shown, State::Idle));
    ASSERT_TRUE(Reaches(fighting, State::Idle));
    // Both heroes get the same health event directly, without real damage, so the only difference
    // is that one was spawned for the interface.
    for (const Handle<Actor>& hero : {shown, fighting})
        Bus().FireDirectEvent<ActorHealthChange>(hero, FloatPayload(-5));
    EXPECT_TRUE(Reaches(fighting, State::OnHurt));
    EXPECT_FALSE(Reaches(shown, State::OnHurt, 2));
    // The state is called Idle in both cases, so only the clip's tag tells the menu pose apart.
    EXPECT_TRUE(Machine(shown).ClipPlayer().IsAnimClipPlayingByTag(AnimTag::MenuIdle));
}

TEST_F(AnimationStatesTest, AStageTransitionWaitsForEachStepOfTheBattle)
{
    const auto hero = SpawnHero("viking");
    BeginRound();
    Bus().FireBroadcastEvent<BeforeStageTransition>();
    // Each pause gives the machine time to run ahead. It must not hide the hero until the battle
    // reports that the beginning is complete, nor bring it back before the teleport is reported.
    RunFor(2);
    EXPECT_TRUE(IsShown(hero));
    Battle().stateData.OnStageTransitionBeginComplete();
    RunFor(2);
    EXPECT_FALSE(IsShown(hero));
    Battle().stateData.OnStageTransitionTeleportOutComplete();
    EXPECT_EQ(RoadTo(hero, State::Idle), States{State::Idle});
    EXPECT_TRUE(IsShown(hero));
}

TEST_F(AnimationStatesTest, ADiscardedActorsClipGivesNoMoreCuesAndItsModelStandsUp)
{
    auto hero = SpawnHero("viking");
    BeginRound();
    hero->GetComponent<Rigidbody>()->SetVelocity({0, 0, 9});
    ASSERT_TRUE(Reaches(hero, State::Move));
    // Starts a clip that gives cues and discards the actor in the middle of it, while those cues
    // are still to come.
    Machine(hero).ClipPlayer().PlayAnimClip(AnimTag::Attack, AnimClipPlayer::Start::Cut);
    actors.DiscardActor(hero);

    hero = SpawnHero("viking");
    // Listening starts before the round, so a cue left over from the previous life would be
    // caught.
    Listen(hero);
    BeginRound();
    EXPECT_TRUE(cues.empty());
    const ActorModel& model = *hero->Data().Get<AppearanceDataComponent>().Model();
    // The model comes back from the pool with its body part visible, although it was discarded
    // during a slide.
    EXPECT_TRUE(model.BodyPartPrefabInstances().at(0)->GetComponent<Renderer>()->Enabled());
}

TEST_F(AnimationStatesTest, ARelayPassesOnOnlyTheAgreedCueAndDiscardsItself)
{
    const auto hero = SpawnHero("viking");
    const auto target = SpawnVillain("grunt", {0, 0, 5});
    // Declared outside the loop and never cleared. The relay waiting for Damage adds the target,
    // and the one waiting for Buff must leave the list at that single entry, while both still
    // discard themselves.
    ActorList reported;
    Bus().SubscribeToDirectEvent<BehaviourProxy>(
        hero, [&](const ActorEvent& event) { reported.push_back(event.As<ProxyPayload>().targetActor); });
    for (const auto cue : {TriggerType_Action::Damage, TriggerType_Action::Buff})
    {
        const auto relay = actors.GetNewActor("iceMeteor", ActorCategory::AnimationRelay,
                                              AnimationRelayActorConfiguration(hero, cue, target));
        EXPECT_TRUE(RunUntil([&] { return !actors.IsRegistered(relay); }));
        EXPECT_EQ(reported, ActorList{target});
    }
}

// The arena blasts grow from half a unit to eighteen in their one second.
TEST_F(AnimationStatesTest, ABlastGrowsEvenlyToItsFullReach)
{
    const auto hero = SpawnHero("viking");
    const auto blast = actors.GetNewActor("vikingBlast", ActorCategory::Blast,
                                          BlastActorConfiguration(hero, TargetValidators::AllyAndSelf()));
    const auto sphere = blast->GetComponent<SphereCollider>();
    RunFor(0.5f);
    // Halfway through, even growth gives 0.5 + 17.5 * 0.5 = 9.25.
    EXPECT_NEAR(sphere->Radius(), 0.5f + 17.5f * 0.5f, 0.4f);
    EXPECT_EQ(Machine(blast).CurrentStateID(), State::Spawn);
    float largest = 0;
    RunUntil([&] {
        // The blast discards itself when it is done, so this is asked before the radius is read.
        if (!actors.IsRegistered(blast))
            return true;
        largest = std::max(largest, sphere->Radius());
        return false;
    });
    EXPECT_NEAR(largest, 18, 0.4f);
    // The last step is held at the full reach, so a long frame can't carry the radius past 18.
    EXPECT_LE(largest, 18);
}

TEST_F(AnimationStatesTest, CratesAndChestsFlinchAndAnUnknownMachineFailsTheLoad)
{
    const auto hero = SpawnHero("viking");
    const auto chest = SpawnObstacle("break_treasureChest", {0, 0, 3});
    ASSERT_TRUE(Reaches(chest, State::Idle));
    Hurt(hero, chest, 1);
    EXPECT_EQ(RoadTo(chest, State::Idle), (States{State::GetHit, State::Idle}));
    // The chest is in its Idle state, yet the clip it rests in is tagged as heavily injured.
    EXPECT_TRUE(Machine(chest).ClipPlayer().IsAnimClipPlayingByTag(AnimTag::HeavilyInjured));

    // The first names nothing, the second names a class that is not a state machine, and the third
    // is a real machine that works for heroes but not for a crate. All of them fail at the spawn.
    for (const char* machine : {"NoSuchASM", "Actor", "RollingGlimmetASM"})
    {
        Rig("break_crateWood", machine);
        EXPECT_THROW(SpawnObstacle("break_crateWood"), Error) << machine;
    }
}

} // namespace
} // namespace glimmets
