/*
 * Builds actors from a small XML list and the files it names, all held in the `assets` map, and
 * checks what lookup, reading and writing make of them. The fixture fills the map before a test
 * body runs, and a test may swap a file's text before it first asks for an actor that lists that
 * file. One test passes the list by and sends single attribute sets from XML to object and back.
 */
#include "game/abilities/model/AbilityAttributeSets.h"
#include "game/abilities/shooting/BlasterDefaultBases.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/stats/StatAttributeSet.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "support/DataTest.h"

#include <gmock/gmock.h>

namespace glimmets
{
namespace
{

constexpr const char* ActorList = "Data/Database/XML/Actors.xml";

class ActorDataTest : public DataTest
{
protected:
    ActorDataTest()
    {
        // The list holds the odd cases the tests rely on: "both" stands under two categories,
        // "twice" has two rows under hero, and "Villain" differs from "villain" in case alone.
        assets[ActorList] = R"(<Actors>
            <Category category="hero">
              <Actor tag="both"><File path="T/Fire"/><File path="T/Kit"/></Actor>
              <Actor tag="twice"><File path="T/Fire"/></Actor>
              <Actor tag="broken"><File path="T/Broken"/></Actor>
            </Category>
            <Category category="villain"><Actor tag="both"><File path="T/Fire"/></Actor></Category>
            <Category category="Villain"><Actor tag="capital"/></Category>
            <Category category="hero"><Actor tag="twice"><File path="T/Kit"/></Actor></Category>
          </Actors>)";
        // The class name is in lower case and a comment stands before it; the element set must be
        // found all the same.
        assets["T/Fire"] =
            R"(<Actor><DataCollection><!-- a note --><elementattributeset element="fire"/></DataCollection>
            <BehaviourCollection><SmackerDefaultAbility/></BehaviourCollection></Actor>)";
        assets["T/Kit"] = R"(<Actor><DataCollection>
            <VikingPrimaryTriggeredAttributeSet>
              <AbilityAttributeSet cooldown="2"><AbilityTargetingData targetType="AOE"/></AbilityAttributeSet>
            </VikingPrimaryTriggeredAttributeSet>
            <VikingLeaderAttributeSet>
              <AbilityAttributeSet evoRequirement="3"><AbilityLaunchData/><AbilityTargetingData/></AbilityAttributeSet>
            </VikingLeaderAttributeSet>
            <BlasterDefaultAttributeSet projectileActorTag="bolt" maxShotCount="3"><AbilityAttributeSet/></BlasterDefaultAttributeSet>
          </DataCollection><BehaviourCollection><VikingLeaderAbility/><SmackerDefaultAbility/></BehaviourCollection></Actor>)";
    }

    static ActorsDatabaseItem& List() { return Item<ActorsDatabaseItem>(); }
    static const ActorData& Actor(ActorCategory category, const std::string& tag)
    {
        return Require(List().FindActor(category, tag), tag.c_str());
    }
    template <class Set>
    static const Set& SetOf(const ActorData& actor, const char* className)
    {
        // The cast is to a reference, so a set of another class throws std::bad_cast here rather
        // than giving a null that a test would read through.
        return dynamic_cast<const Set&>(actor.Get(TypeRegistry::Get(className)));
    }
    static std::vector<std::string> BehavioursOf(const ActorData& actor)
    {
        std::vector<std::string> names;
        for (const TypeInfo* type : actor.BehaviourTypes())
            names.push_back(type->Name());
        return names;
    }
};

TEST_F(ActorDataTest, AnActorIsTheUnionOfItsFilesAndSharesTheirSets)
{
    const ActorData& both = Actor(ActorCategory::Hero, "both");
    EXPECT_EQ(List().FindActor("both"), &both);
    EXPECT_EQ(both.Get<ElementAttributeSet>().originalElement, "fire");
    // One set from T/Fire and three from T/Kit.
    EXPECT_EQ(both.GetAllAttributeSets().size(), 4u);
    // Behaviours are listed in file order and not merged: T/Fire gives the first Smacker, T/Kit
    // the leader and the second Smacker.
    EXPECT_EQ(BehavioursOf(both),
              (std::vector<std::string>{"SmackerDefaultAbility", "VikingLeaderAbility", "SmackerDefaultAbility"}));

    const ActorData& villain = Actor(ActorCategory::Villain, "both");
    // Equal addresses: the two actors list the same file and hold one set between them, so a
    // change made through one would show in the other.
    EXPECT_EQ(&villain.Get<ElementAttributeSet>(), &both.Get<ElementAttributeSet>());
    EXPECT_EQ(villain.TryGet<StatAttributeSet>(), nullptr);
    EXPECT_THROW(villain.Get<StatAttributeSet>(), KeyNotFoundError);

    // The later row for "twice" replaces the earlier one rather than adding to it, so T/Kit counts
    // and T/Fire does not.
    EXPECT_FALSE(Actor(ActorCategory::Hero, "twice").Contains<ElementAttributeSet>());
    // With its capital, "Villain" is not taken for the villain category, and its actor ends up
    // among the heroes.
    EXPECT_NO_THROW(Actor(ActorCategory::Hero, "capital"));
    EXPECT_EQ(List().FindActor(ActorCategory::Villain, "capital"), nullptr);
    EXPECT_EQ(List().FindActor("nobody"), nullptr);
    EXPECT_THAT(List().GetAllActorTagsForCategory(ActorCategory::Hero),
                testing::ElementsAre("both", "twice", "broken", "capital"));
}

TEST_F(ActorDataTest, AbilitySetsReadTheirCommonPart)
{
    const ActorData& kit = Actor(ActorCategory::Hero, "twice");
    const auto& triggered = SetOf<TriggeredAbilityAttributeSet>(kit, "VikingPrimaryTriggeredAttributeSet");
    EXPECT_EQ(triggered.cooldown, 2);
    EXPECT_EQ(triggered.UsageType(), EAbilityUsageType::SelectTarget);
    EXPECT_EQ(triggered.ShotCalculator(), ShotCalculatorType::JumperDirect);

    const auto& leader = SetOf<LeveledAbilityAttributeSet>(kit, "VikingLeaderAttributeSet");
    // Launch data decides the usage here, and a targeting element without a target type counts as
    // absent.
    EXPECT_EQ(leader.UsageType(), EAbilityUsageType::Launch);
    EXPECT_FALSE(leader.targetingData);
    EXPECT_EQ(leader.evoRequirement, 3);
    EXPECT_EQ(leader.NameKey(), "_NAME");

    const auto& blaster = SetOf<BlasterDefaultAttributeSetBase>(kit, "BlasterDefaultAttributeSet");
    EXPECT_EQ(blaster.UsageType(), EAbilityUsageType::None);
    EXPECT_TRUE(blaster.tintProjectile);
    EXPECT_EQ(blaster.boneToShootFrom, "armHand_L");
    EXPECT_EQ(blaster.maxShotCount, 3);
    EXPECT_EQ(blaster.ShotCalculator(), ShotCalculatorType::ShooterDirect);
    ActorTagSet spawned;
    blaster.CollectActorDependencies(spawned);
    EXPECT_THAT(spawned, testing::ElementsAre("bolt"));
}

TEST_F(ActorDataTest, ASetWrittenBackLeavesOutOnlyWhatCannotMatter)
{
    // What each set writes of its common part and of its own attributes, read from the given element.
    const auto written = [](const char* className, const std::string& text) {
        const auto set = TypeRegistry::Get(className).Create<IAttributeSet>();
        set->ReadFromXml(XMLUtils::GetXmlNode(text, "test"));
        const XmlNode node = XMLUtils::CreateNode(className);
        set->WriteToXml(node);
        const XmlNode common = node.Child("AbilityAttributeSet");
        // Sets with a common part write it as a child element. Its attributes come first in the
        // result and the set's own after them, which fixes the order the comparisons below expect.
        auto attributes = common ? common.Attributes() : node.Attributes();
        if (common)
            for (const auto& own : node.Attributes())
                attributes.push_back(own);
        return attributes;
    };
    using Attributes = std::vector<std::pair<std::string, std::string>>;
    // A requirement of -1 is left out on writing, while one of 2 is kept.
    EXPECT_EQ(written("VikingLeaderAttributeSet", R"(<S><AbilityAttributeSet evoRequirement="-1"/></S>)"),
              Attributes{});
    EXPECT_EQ(written("VikingLeaderAttributeSet", R"(<S><AbilityAttributeSet evoRequirement="2"/></S>)"),
              (Attributes{{"evoRequirement", "2"}}));
    EXPECT_EQ(written("StandardPowerUpAttributeSet", "<S/>"), (Attributes{{"duration", "0"}}));
    EXPECT_EQ(written("StandardPowerUpAttributeSet", R"(<S duration="2"/>)"), (Attributes{{"duration", "2"}}));
    // The barrel reads its element bonus as 0 when it is missing, and writes it even then.
    EXPECT_EQ(written("ExplodingBarrelBehaviourAttributeSet",
                      R"(<S poisonDuration="2" areaOfEffectRadius="3" areaOfEffectKnockBackForce="4"/>)"),
              (Attributes{{"poisonDuration", "2"},
                          {"areaOfEffectRadius", "3"},
                          {"areaOfEffectKnockBackForce", "4"},
                          {"elementBonusKnockBackForcePercent", "0"}}));
}

TEST_F(ActorDataTest, ABadFileFailsEveryActorThatListsItUntilItIsMended)
{
    // Each fault is paired with a part of its message. The second and third name real classes in
    // the wrong collection, the fourth repeats one class in different case, and the last never
    // closes its element.
    const std::pair<const char*, const char*> faults[] = {
        {"<DataCollection><NoSuchAttributeSet/></DataCollection>", "names no attribute set"},
        {"<DataCollection><SmackerDefaultAbility/></DataCollection>", "names no attribute set"},
        {"<BehaviourCollection><ElementAttributeSet/></BehaviourCollection>", "names no behaviour"},
        {"<DataCollection><ElementAttributeSet/><elementATTRIBUTEset/></DataCollection>", "occurs twice"},
        {"<DataCollection>", "is missing or is not XML"},
    };
    for (const auto& [fault, message] : faults)
    {
        // Nothing is reset between rounds: a failed load must leave nothing behind, or the next
        // round would report the previous fault.
        assets["T/Broken"] = std::string("<Actor>") + fault + "</Actor>";
        EXPECT_THAT([] { List().FindActor("broken"); }, testing::ThrowsMessage<Error>(testing::HasSubstr(message)))
            << fault;
    }
    assets["T/Broken"] = "<Actor/>";
    EXPECT_TRUE(BehavioursOf(Actor(ActorCategory::Hero, "broken")).empty());
}

TEST_F(ActorDataTest, ASetThatFailsToReadIsNeverHandedOutHalfRead)
{
    // Here the set has a cooldown but no targeting data, and reading it fails.
    assets["T/Kit"] = R"(<Actor><DataCollection>
        <VikingPrimaryTriggeredAttributeSet><AbilityAttributeSet cooldown="2"/></VikingPrimaryTriggeredAttributeSet>
      </DataCollection></Actor>)";
    // Finding the actor succeeds, since the set is read when it is asked for.
    const ActorData& kit = Actor(ActorCategory::Hero, "twice");
    // The second access matters: a set kept after the failed first read would come back without an
    // error, holding the cooldown alone.
    for (int access = 0; access < 2; ++access)
        EXPECT_THROW(kit.Get(TypeRegistry::Get("VikingPrimaryTriggeredAttributeSet")), FormatError);
}

} // namespace
} // namespace glimmets
