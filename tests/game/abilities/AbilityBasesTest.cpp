/*
 * Spawns heroes and villains in the battle that AbilityTest provides and checks the base classes
 * of abilities, the reactions to hits and the constructs. A sample kit in XML, laid over the
 * viking's data, gives one hero a leader, a passive and a triggered ability with round numbers.
 * Reactions are tested apart from real abilities by hanging them on a Carrier behaviour. Most
 * checks compare a stat or the damage lost before and after an event; where effects run as queued
 * actions, Settle comes before the check.
 */
#include "engine/core/Localization.h"
#include "game/abilities/actions/OnHitEffectActions.h"
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/reactions/AfterDamageReactions.h"
#include "game/abilities/reactions/DamageBonusReactions.h"
#include "game/abilities/slots/AbilityLevelDataComponent.h"
#include "game/abilities/spawned/AuraConstructs.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/creation/ActorCreationFilter.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/data/actors/ActorData.h"
#include "support/AbilityTest.h"

#include <gmock/gmock.h>

namespace glimmets
{
namespace
{

using namespace ActorEvents;
using Mode = StatModifierPackage::Mode;

template <class Base>
struct SampleSet : Base
{
    void Map(const XmlFields& xml) override
    {
        // The base reads the attributes that abilities share, such as evoRequirement, so it has to
        // be called as well as reading Amount.
        Base::Map(xml);
        xml.Child("Amount", amount);
    }
    LeveledStat amount;
};

using SamplePassiveAttributeSet = SampleSet<PassiveAbilityAttributeSet>;
using SamplePassiveDataComponent = PassiveAbilityDataComponent<SamplePassiveAttributeSet>;
class SamplePassiveAbility : public StatModifierPassiveAbilityBase<SamplePassiveDataComponent>
{
    void BuildModifiers() override { AddStatModifier(StatType::StatDefense, Stat(Xml().amount), Mode::Flat); }
};
REGISTER_ABILITY(SamplePassive);

using SampleLeaderAttributeSet = SampleSet<LeaderAbilityAttributeSet>;
using SampleLeaderDataComponent = LeaderAbilityDataComponent<SampleLeaderAttributeSet>;
class SampleLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<SampleLeaderDataComponent>
{
    // Fire and Tech are let in, which leaves out an earth hero such as gaia in the leader test.
    ElementConstraints ApplicableElements() const override
    {
        return ElementConstraints::Fire | ElementConstraints::Tech;
    }
    void BuildModifiers() override { AddStatModifier(StatType::StatEffectDefense, Stat(Xml().amount), Mode::Flat); }
};
REGISTER_ABILITY(SampleLeader);

using SampleTriggeredAttributeSet = SampleSet<TriggeredAbilityAttributeSet>;
using SampleTriggeredDataComponent = TriggeredAbilityDataComponent<SampleTriggeredAttributeSet>;
using SampleTriggeredAbility = TriggeredAbilityBehaviourBase<SampleTriggeredDataComponent>;
REGISTER_ABILITY(SampleTriggered);

// The inventory element names the attribute set for each slot. The passive needs evolution 2 and
// the triggered ability 3, while the leader states no requirement. The passive's amount is 10 with
// a growth of 2 per level, so at level 3 it gives 10 + 3 * 2 = 16; its statRatio of 0 keeps the
// named stat out of the sum.
constexpr const char* sampleKit = R"(<Actor><DataCollection>
  <AbilityInventoryAttributeSet defaultAbilityAttributeSet="SmackerDefaultAttributeSet" leaderAttributeSet="SampleLeaderAttributeSet"
      primaryTriggeredAttributeSet="SampleTriggeredAttributeSet" primaryPassiveAttributeSet="SamplePassiveAttributeSet"/>
  <SmackerDefaultAttributeSet damageType="Physical">
    <AbilityAttributeSet><AbilityLaunchData aimingUI="LaserSightDefault"/></AbilityAttributeSet><Damage baseValue="1"/>
  </SmackerDefaultAttributeSet>
  <SampleTriggeredAttributeSet>
    <AbilityAttributeSet id="SAMPLE_TRIGGERED" cooldown="3" evoRequirement="3"><AbilityTargetingData targetType="AOE"/></AbilityAttributeSet>
  </SampleTriggeredAttributeSet>
  <SamplePassiveAttributeSet>
    <AbilityAttributeSet evoRequirement="2"/><Amount baseValue="10" stat="StatCritMultiplier" statRatio="0" linearGrowth="2"/>
  </SamplePassiveAttributeSet>
  <SampleLeaderAttributeSet><AbilityAttributeSet/><Amount baseValue="100"/></SampleLeaderAttributeSet>
</DataCollection><BehaviourCollection>
  <SmackerDefaultAbility/><SampleTriggeredAbility/><SamplePassiveAbility/><SampleLeaderAbility/>
</BehaviourCollection></Actor>)";

// An ability that the tests aim in different ways.
struct AimedAttributeSet : TriggeredAbilityAttributeSet
{
};
struct AimedDataComponent : ITriggeredAbilityDataComponent
{
};
// The constant exists for its initializer: Bind runs during static initialization, so the pairing
// is known before a test assigns the set to the component.
[[maybe_unused]] const bool aimedIsBound =
    AbilityAttributeSet::Bind(typeid(AimedAttributeSet), TypeOf<AimedDataComponent>, TypeOf<BehaviourBase>);

// Carries whichever reaction a test gives it.
struct Carrier : BehaviourBase
{
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override {}
    void OnExecute(const ActorEvent&) override {}

    template <class Reaction, class... Args>
    static void Give(const Handle<Actor>& actor, Args... args)
    {
        Carrier& carrier = On(actor);
        // The carrier has already been loaded when a reaction is added, so the reaction is
        // initialized here by hand with the carrier's own actions.
        carrier.AddReaction<Reaction>(args...).Initialize(carrier.Actions(), carrier);
    }
    static Carrier& On(const Handle<Actor>& actor)
    {
        // An actor gets one carrier, made and loaded at the first request. Several calls of Give
        // therefore put their reactions side by side on the same behaviour.
        if (!actor->Behaviours().Contains(typeid(Carrier)))
            actor->Behaviours().AddBehaviour<Carrier>().Load(*actor);
        return static_cast<Carrier&>(*actor->Behaviours().TryGet(typeid(Carrier)));
    }
};

class AbilityBasesTest : public AbilityTest
{
protected:
    AbilityBasesTest()
    {
        // The viking supplies the ordinary stats and components; the kit then adds the sample
        // abilities to the same definition.
        definition.AddPartialData(PartialActorTokenCache::Instance().GetToken("Actors/Heroes/Viking")->Data());
        definition.AddPartialData(kit.emplace(document.Root(), "Sample"));
    }

    // A fire hero with the sample abilities, its passive at level 3.
    Handle<Actor> SpawnSample(int evoLevel)
    {
        const auto hero = ActorFactory::CreateWithData(definition, ActorFilterType::Combat);
        FixedHeroConfiguration configuration({0, 0, -6});
        configuration.evoLevel = evoLevel;
        configuration.team = teams.PlayerTeam();
        // The level is assigned between creation and initialization, so that the passive already
        // has level 3 when the hero is spawned.
        hero->Data().Get<AbilityLevelDataComponent>().AssignAbilityLevels({{"SamplePassiveAbility", 3}});
        ActorFactory::InitializeAndSpawnActor(*hero, configuration);
        teams.PlayerTeam()->AddMember(std::make_shared<ArenaTeamMember>(hero, nullptr));
        return hero;
    }
    static float StatOf(const Handle<Actor>& actor, StatType stat)
    {
        return actor->Data().Get<StatDataComponent>().GetStatValue(stat);
    }
    static StatPackage Of(float value) { return ValuePackage::Of(value); }

    // Builds the sample hero as the factory would, but leaves those classes out, and loads it.
    void LoadWithout(const std::set<std::string>& left)
    {
        const ActorCreationFilter filter(ActorCreationFilter::FilterStyle::Excludes, left);
        const auto object = SceneObject::Create("incomplete");
        object->SetActive(false);
        const Handle<Actor> hero = object->AddComponent<Actor>();
        hero->AssignIdentity("viking", ActorCategory::Hero, ActorFilterType::Combat);
        hero->Data().BuildFromActorData(definition, filter);
        // These components are not taken from the definition, so they are added by name.
        // FactoryAddFromTypes is not given the filter, which is why it is asked here for each
        // type.
        for (const char* name :
             {"LevelDataComponent", "AbilityLevelDataComponent", "SelectedAbilityDataComponent", "TeamDataComponent"})
            if (const TypeInfo& type = TypeRegistry::Get(name); filter.CheckIfAllowed(type))
                hero->Data().FactoryAddFromTypes({&type});
        hero->Behaviours().BuildFromActorData(definition, filter);
        hero->Data().FactoryAddFromTypes(hero->Behaviours().CollectMissingDataComponentTypes());
        try
        {
            hero->Load();
        }
        catch (...)
        {
            // A failed load is what most callers expect, so the half-built object is destroyed
            // before the error goes on to them. Otherwise it would stay in the scene for the next
            // case.
            DestroyImmediate(object);
            throw;
        }
        DestroyImmediate(object);
    }

    // The kit is built from this document's root, so the document is declared first and outlives
    // it.
    XmlDocument document = XmlDocument::Parse(sampleKit);
    std::optional<PartialActorData> kit;
    ActorData definition{"viking", ActorCategory::Hero};
};

TEST_F(AbilityBasesTest, APassiveWaitsForItsEvolutionAndFollowsTheSelection)
{
    // At evolution 1 the passive is still locked, as it needs 2, so this hero shows the defence
    // without the bonus.
    const float plain = StatOf(SpawnSample(1), StatType::StatDefense);
    const auto hero = SpawnSample(3);
    auto& selection = hero->Data().Get<SelectedAbilityDataComponent>();
    EXPECT_FLOAT_EQ(StatOf(hero, StatType::StatDefense), plain + 16);

    // The passive works while the default ability is selected. Choosing the triggered one takes
    // the 16 away, and the end of the turn brings back both the selection and the bonus.
    selection.SelectPrimaryTriggeredAbility();
    EXPECT_FLOAT_EQ(StatOf(hero, StatType::StatDefense), plain);
    EndTurn(hero);
    EXPECT_TRUE(selection.IsCurrentDefaultAbility());
    EXPECT_FLOAT_EQ(StatOf(hero, StatType::StatDefense), plain + 16);

    // Shutting down while the passive is held back by the selection must not leave a behaviour
    // blocked.
    selection.SelectPrimaryTriggeredAbility();
    hero->Shutdown();
    for (const BehaviourBase* behaviour : hero->Behaviours().GetBehavioursWithAttributes(~EBehaviourAttributes::none))
        EXPECT_FALSE(behaviour->IsBlocked()) << behaviour->ID().ToString();
}

TEST_F(AbilityBasesTest, ALeaderServesTheTeammatesThatSuitItInTheModesItAllows)
{
    const auto tech = SpawnHero("astro", {2, 0, 0});
    const auto earth = SpawnHero("gaia", {-2, 0, 0});
    const float plain = StatOf(tech, StatType::StatEffectDefense);
    // Leaders hand out their bonus when this event is fired, so the heroes have to be on the team
    // before it.
    const auto announce = [&] { Bus().FireBroadcastEvent<TeamCreated>(TeamPayload(teams.PlayerTeam())); };

    teams.PlayerTeam()->AssignLeader("viking");
    SpawnSample(1);
    announce();
    EXPECT_EQ(StatOf(tech, StatType::StatEffectDefense), plain) << "neither campaign, tower nor PvP";

    // Having PvP data makes this a PvP battle, one of the modes in which the leader may act.
    Battle().pvpData = std::make_shared<ArenaPvpData>();
    const auto leader = SpawnSample(1);
    // The hero just spawned came in while the viking led the team; the next sample hero comes in
    // under gaia. With three sample heroes on the team the bonus is 100 and not a multiple of it,
    // so just one of them serves as leader.
    teams.PlayerTeam()->AssignLeader("gaia");
    SpawnSample(1);
    announce();
    EXPECT_EQ(StatOf(tech, StatType::StatEffectDefense), plain + 100);
    EXPECT_EQ(StatOf(leader, StatType::StatEffectDefense), plain + 100);
    // The earth hero leads by name here, but its element does not suit the sample ability, so its
    // stat stays as it was.
    EXPECT_EQ(StatOf(earth, StatType::StatEffectDefense), plain);
}

TEST_F(AbilityBasesTest, UpgradeableAbilitiesComeInOrderOfEvolution)
{
    std::vector<std::string> names;
    for (const auto* set : definition.Get<AbilityInventoryAttributeSet>().GetSortedUpgradeableAbilities(definition))
        names.push_back(set->AbilityClassName());
    // Sorted by requirement: the leader without one, then the passive at 2 and the triggered
    // ability at 3. The default ability is not among them.
    EXPECT_EQ(names,
              (std::vector<std::string>{"SampleLeaderAbility", "SamplePassiveAbility", "SampleTriggeredAbility"}));

    // Worked out once: later calls answer the kept list, and no longer look into the definition they are given.
    const ActorData empty{"nobody", ActorCategory::Villain};
    EXPECT_EQ(definition.Get<AbilityInventoryAttributeSet>().GetSortedUpgradeableAbilities(empty).size(), 3u);
}

TEST_F(AbilityBasesTest, ACooldownSkipsTheTurnOfUseCanBeDelayedAndStartsAfreshInAPooledVillain)
{
    // A hero at evolution 1, below the 3 that its triggered ability needs. Its cooldown must stand
    // still at 3 while the villain's runs.
    const auto locked = SpawnSample(1);
    auto tesla = SpawnVillain("tesla", {0, 0, 5});
    const int full = Triggered(tesla).RemainingCooldown();
    BeginRound();
    UseAbility(tesla);

    std::vector<int> counts;
    for (int turn = 0; turn < 3; ++turn)
    {
        Bus().FireBroadcastEvent<EndPlayerTurn>();
        Bus().FireBroadcastEvent<EndEnemyTurn>();
        counts.push_back(full - Triggered(tesla).RemainingCooldown());
    }
    // Turns recovered after each round. The round in which the ability was used does not count, so
    // the first entry is 0.
    EXPECT_EQ(counts, (std::vector{0, 1, 2}));
    EXPECT_EQ(Triggered(locked).RemainingCooldown(), 3);

    // With two turns recovered, a delay of 5 would bring the cooldown to full + 3. It stops at
    // full.
    Carrier::On(tesla).Actions().AddAction<CooldownDelayAction>(tesla, Of(1), 5);
    Settle();
    EXPECT_EQ(Triggered(tesla).RemainingCooldown(), full);

    // The discarded villain goes back to the pool with its initial cooldown overridden to 0. The
    // next tesla must not inherit that.
    Triggered(tesla).OverrideInitialCooldown(0);
    actors.DiscardActor(tesla);
    EXPECT_EQ(Triggered(SpawnVillain("tesla")).RemainingCooldown(), full);
}

TEST_F(AbilityBasesTest, DescriptionsWritePercentagesAndWholeNumbers)
{
    const auto show = ILeveledAbilityDataComponent::AbilityValueToDisplayString;
    // A percentage is multiplied by 100 and keeps the given decimals, without a percent sign.
    // Other values ignore the decimals and become whole numbers, with 12.5 rounded up to 13 and
    // thousands separated by a comma.
    EXPECT_EQ(show(0.125f, true, 2), "12.50");
    EXPECT_EQ(show(12.5f, false, 2), "13");
    EXPECT_EQ(show(1234.4f, false, 0), "1,234");
}

// A text is filled in only by an ability that gives it values; a triggered one then gets its cooldown last.
TEST_F(AbilityBasesTest, ADescriptionIsFilledInOnlyByAnAbilityThatGivesItValues)
{
    Localization::AddTexts("SAMPLE_TRIGGERED_DESCRIPTION = Strikes {0} times.");
    // The sample ability supplies no values, so the placeholder stays in the text as written and
    // no cooldown is added either.
    EXPECT_EQ(Triggered(SpawnSample(3)).GetAbilityDescription(), "Strikes {0} times.");
    EXPECT_EQ(Triggered(SpawnVillain("tesla")).GetAbilityDescription(), "Strikes every hero with lightning.");

    const auto yeti = SpawnHero("yeti", {0, 0, 3}, 3);
    const auto tracks = yeti->Data()
                            .Get<AbilityInventoryDataComponent>()
                            .GetAbilityDataForSlot(AbilitySlot::SecondaryTriggered)
                            .As<ILeveledAbilityDataComponent>();
    EXPECT_TRUE(tracks->GetAbilityDescription().ends_with("Recharges in 2 turns.")) << tracks->GetAbilityDescription();
}

TEST_F(AbilityBasesTest, OnlyAnAbilityAimedAtTargetsHasTargetsToChoose)
{
    auto& ability = SpawnSample(1)->Data().FactoryAdd<AimedDataComponent>();
    // Gives the component a fresh attribute set for each combination, so nothing carries over from
    // the one before. Targeting data answers with its maxTargets; launch data alone, or neither,
    // means there is nothing to choose.
    const auto count = [&](std::optional<AbilityLaunchData> launch, std::optional<AbilityTargetingData> targeting) {
        const auto set = std::make_shared<AimedAttributeSet>();
        set->launchData = launch;
        set->targetingData = targeting;
        ability.AssignAttributeSet(set);
        return ability.GetPotentialTargetCount();
    };
    EXPECT_EQ(count({}, AbilityTargetingData{.maxTargets = 2}), 2);
    EXPECT_EQ(count(AbilityLaunchData{}, {}), 0);
    EXPECT_EQ(count({}, {}), 0);
}

// What the abilities cannot do without is looked for as the actor is built, not first when a turn needs it.
TEST_F(AbilityBasesTest, AnAbilityFailsAtLoadWhenItsActorLacksWhatItNeeds)
{
    // The control case: with nothing left out the hero loads, so the failures below come from the
    // missing classes and not from the way the hero is built.
    EXPECT_NO_THROW(LoadWithout({}));
    // Each case pairs the classes to leave out with the one the error must name.
    const std::vector<std::pair<std::set<std::string>, std::string>> cases = {
        {{"StatDataComponent"}, "StatDataComponent"},
        {{"LevelDataComponent", "AbilityLevelDataComponent"}, "LevelDataComponent"},
        {{"SelectedAbilityDataComponent"}, "SelectedAbilityDataComponent"},
        {{"AppearanceDataComponent"}, "AppearanceDataComponent"},
        {{"TeamDataComponent"}, "TeamDataComponent"},
        {{"AbilityInventoryDataComponent", "SelectedAbilityDataComponent"}, "AbilityInventoryDataComponent"}};
    for (const auto& [left, missing] : cases)
        try
        {
            LoadWithout(left);
            ADD_FAILURE() << "loaded without " << missing;
        }
        catch (const KeyNotFoundError& error)
        {
            // Matching from "has no " onwards tells LevelDataComponent from
            // AbilityLevelDataComponent, whose name ends in the same words.
            EXPECT_THAT(error.what(), testing::HasSubstr("has no " + missing)) << missing;
        }
}

TEST_F(AbilityBasesTest, ReflectionAnswersOnlyLivingAttackersAndIsNotReflected)
{
    const auto viking = SpawnHero("viking");
    const auto brute = SpawnVillain("brute", {0, 0, 3});
    const auto spikes = SpawnObstacle("hazard_spikes", {3, 0, 0});
    BeginRound();
    Carrier::Give<ReflectDamageReaction>(viking, Of(2), Of(0.5f));
    Carrier::Give<ReflectDamageReaction>(brute, Of(2), Of(0.5f));

    Hurt(brute, viking, 100);
    Hurt(spikes, viking, 100);
    Settle();
    // The viking returns half of the brute's 100. The brute carries the same reaction but does not
    // send those 50 back, and the spikes, an obstacle, are not answered, so the viking loses just
    // the two hits of 100.
    EXPECT_EQ(Lost(brute), 50);
    EXPECT_EQ(Lost(viking), 200);
}

TEST_F(AbilityBasesTest, HitsCanBackstabBreakShieldsStealLifeAndStealBuffs)
{
    const auto viking = SpawnHero("viking");
    const auto brute = SpawnVillain("brute", {0, 0, 3});
    BeginRound();
    // Wounds the viking first, so that stolen life has something to restore.
    Hurt(brute, viking, 500);
    Carrier::Give<BackstabReaction>(viking, Of(2), DamageModType::Multiplier);
    Carrier::Give<ShieldBreakReaction>(viking, Of(30), DamageModType::Additive);
    Carrier::Give<LifestealReaction>(viking, Of(0.1f));

    // The brute faces the viking, so this hit is no backstab. The shield adds 30 to the 20, and
    // its 10 points absorb part of the 50, which leaves 40.
    ActorUtils::LookAtWithConstrainedY(brute, {});
    brute->Data().Get<ShieldDataComponent>().IncreaseShield(10);
    Hurt(viking, brute, 20);
    EXPECT_EQ(Lost(brute), 40);
    // Now the brute looks away and the hit doubles to 40. The shield is used up, so the 30 no
    // longer applies, and the total comes to 80.
    ActorUtils::LookAtWithConstrainedY(brute, {0, 0, 9});
    Hurt(viking, brute, 20);
    EXPECT_EQ(Lost(brute), 80);
    // A tenth of each 40 that got past the shield is healed: 500 - 4 - 4 = 492. Counting the
    // absorbed damage would have given 491.
    EXPECT_FLOAT_EQ(Lost(viking), 492);

    brute->StatusEffects()->AddOrCompoundStatusEffect(std::make_shared<AttackUpStatusEffect>(Of(5), Mode::Flat), brute,
                                                      {}, 2);
    Settle();
    // Added after the buff is in place, and after the hits above, so their sums are not affected.
    Carrier::Give<HijackReaction>(viking, Of(1));
    for (int hit = 0; hit < 8; ++hit)
        Hurt(viking, brute, 1);
    Settle();
    EXPECT_FALSE(Has<AttackUpStatusEffect>(brute));
    EXPECT_TRUE(Has<AttackUpStatusEffect>(viking));
}

TEST_F(AbilityBasesTest, AConstructActsOncePerEntryAlsoWhenReusedAndLastsItsOwnersTurns)
{
    const auto gaia = SpawnHero("gaia", {-3, 0, -6});
    const auto brute = SpawnVillain("brute", {0, 0, 1});
    int hits = 0;
    Bus().SubscribeToDirectEvent<ReceiveDamage>(brute, [&hits] { ++hits; });
    BeginRound();
    // The second pass gets a construct while the first has already been released. It must strike
    // once again and live its full two turns, as if new.
    for (const int use : {1, 2})
    {
        const auto area = actors.GetNewActor("areaOfDenial", ActorCategory::Construct,
                                             AreaOfDenialConfiguration(gaia, {}, 1, Of(20), 2));
        Settle();
        EXPECT_EQ(hits, use);
        // The lifetime counts turns of the owner: the area is still registered after gaia's first
        // turn and gone after the second, along with its aura.
        EndTurn(gaia);
        EXPECT_TRUE(actors.IsRegistered(area));
        EndTurn(gaia);
        EXPECT_FALSE(actors.IsRegistered(area));
        EXPECT_TRUE(actors.GetActorsByCategory(ActorCategory::Aura).empty());
    }

    Hurt(brute, gaia, 300);
    gaia->StatusEffects()->AddOrCompoundStatusEffect(std::make_shared<AttackDownStatusEffect>(Of(5), Mode::Flat), brute,
                                                     {}, 9);
    Settle();
    actors.GetNewActor("purifyWell", ActorCategory::Construct,
                       PurifyWellConfiguration(gaia, {-3, 0, -5}, 2, Of(100), Of(1), 2));
    Settle();
    // The well restores 100 of the 300 lost, give or take 6. No turn ends after the debuff is
    // applied, so its absence is the well's doing and not a matter of time.
    EXPECT_NEAR(Lost(gaia), 200, 6);
    EXPECT_FALSE(Has<AttackDownStatusEffect>(gaia));
}

} // namespace
} // namespace glimmets
