/*
 * Covers effect data from its XML to its use in the game. The data tests read collections from
 * in-memory XML and check how a tag is looked up through an actor's own groups, its default set
 * and that set's parents, and what is written back. The action tests load real prefabs and follow
 * the instances from the pool to a target and back. One-shot effects return by themselves, whereas
 * persistent ones are counted by adds and removes.
 */
#include "game/fx/effects/VFXCollections.h"

#include "game/assets/pool/PrefabCacheManager.h"
#include "game/data/Database.h"
#include "game/fx/effects/PersistentVFXDataComponent.h"
#include "game/fx/effects/VFXActions.h"
#include "game/fx/effects/particles/ReturnParticleSystemVFXToCacheWhenDone.h"
#include "support/DataTest.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace glimmets
{
namespace
{

class VFXDataTest : public DataTest
{
protected:
    VFXDataTest()
    {
        // "Villain" has "Base" as its parent. Death is in both, Smack only in "Base" and
        // MuzzleFlash only in "Villain", so the path found for a tag tells which level answered.
        assets["XML/VFX/Base"] = R"(<Set>
            <VFXGroup tag="Death"><VFX effectPrefabPath="FX/BaseDeath"/></VFXGroup>
            <VFXGroup tag="Smack"><VFX effectPrefabPath="FX/BaseSmack"/></VFXGroup>
        </Set>)";
        assets["XML/VFX/Villain"] = R"(<Set parentSet="Base">
            <VFXGroup tag="Death"><VFX effectPrefabPath="FX/VillainDeath"/></VFXGroup>
            <VFXGroup tag="MuzzleFlash"><VFX effectPrefabPath="FX/VillainFlash"/></VFXGroup>
        </Set>)";
    }

    template <class Collection>
    static Collection Read(const std::string& xml)
    {
        Collection collection;
        // Map serves both directions: here it fills the collection from the XML, and with
        // Direction::Write it fills a node from the collection.
        collection.Map({XmlDocument::Parse(xml).Root(), XmlFields::Direction::Read});
        return collection;
    }

    // A tag that isn't found gives an empty path. A group that is found must hold at least one
    // effect, or at(0) throws.
    static std::string PathOf(const VFXDataGroup* group) { return group ? group->vfxDatas.at(0).effectPrefabPath : ""; }
};

TEST_F(VFXDataTest, AnActorsOwnGroupHidesItsDefaultSetsAndASetsHidesItsParents)
{
    const auto actor = Read<VFXActorCollection>(R"(<ActorVFX defaultSet="Villain">
        <VFXGroup tag="TeleportIn"><VFX effectPrefabPath="FX/OwnTeleport"/></VFXGroup>
        <VFXGroup tag="Death" delayBeforeStart="0.5"><VFX effectPrefabPath="FX/OwnDeath"/></VFXGroup>
    </ActorVFX>)");
    // Death is defined at three levels and the actor's own wins. MuzzleFlash is one level up in
    // "Villain", Smack two levels up in "Base", and Explode is nowhere, which gives null.
    EXPECT_EQ(PathOf(actor.TryGetVfxGroup(VFXTagActor::Death)), "FX/OwnDeath");
    EXPECT_EQ(actor.TryGetVfxGroup(VFXTagActor::Death)->delayBeforeStart, 0.5f);
    EXPECT_EQ(PathOf(actor.TryGetVfxGroup(VFXTagActor::MuzzleFlash)), "FX/VillainFlash");
    EXPECT_EQ(PathOf(actor.TryGetVfxGroup(VFXTagActor::Smack)), "FX/BaseSmack");
    EXPECT_FALSE(actor.TryGetVfxGroup(VFXTagActor::Explode));
    // Only its own groups count as its tags.
    EXPECT_FALSE(actor.ContainsTag(VFXTagActor::MuzzleFlash));
    EXPECT_TRUE(actor.ContainsTag(VFXTagActor::TeleportIn));
    // A default set's tags take in its parents'.
    const VFXDefaultSet& villain = Database::Instance().GetItem<VFXDefaultsDatabaseItem>().GetVFXDefaults("Villain");
    EXPECT_TRUE(villain.ContainsTag(VFXTagActor::Smack));
    EXPECT_FALSE(villain.ContainsTag(VFXTagActor::Explode));

    // The set's parents are left out of the asset list.
    AssetIdSet paths;
    // The default set's own paths are collected with the actor's, but not FX/BaseDeath or
    // FX/BaseSmack, although Smack can be found through the lookup above.
    actor.CollectAssetPaths(paths);
    EXPECT_THAT(paths,
                testing::UnorderedElementsAre("FX/OwnTeleport", "FX/OwnDeath", "FX/VillainDeath", "FX/VillainFlash"));
    // The enumerator is narrower still: it gives the actor's own paths alone, in the order of the
    // XML.
    EXPECT_THAT(actor.GetPathsEnumerator(), testing::ElementsAre("FX/OwnTeleport", "FX/OwnDeath"));
}

TEST_F(VFXDataTest, CollectionsNamingOneSetShareItAndItsFileIsReadOnce)
{
    const auto first = Read<VFXActorCollection>(R"(<ActorVFX defaultSet="Villain"/>)");
    // The source is emptied after the first read. The second collection still finds Death, at the
    // same address as the first, so the set was neither read again nor copied.
    assets["XML/VFX/Villain"] = "<Set/>";
    const auto second = Read<VFXActorCollection>(R"(<ActorVFX defaultSet="Villain"/>)");
    EXPECT_EQ(first.TryGetVfxGroup(VFXTagActor::Death), second.TryGetVfxGroup(VFXTagActor::Death));
    EXPECT_EQ(PathOf(second.TryGetVfxGroup(VFXTagActor::Death)), "FX/VillainDeath");
    EXPECT_THROW(Read<VFXActorCollection>(R"(<ActorVFX defaultSet="Nowhere"/>)"), IoError);
    // "Egg" and "Hen" name each other as parent. Such a ring has to end in a FormatError rather
    // than in endless loading.
    assets["XML/VFX/Egg"] = R"(<Set parentSet="Hen"/>)";
    assets["XML/VFX/Hen"] = R"(<Set parentSet="Egg"/>)";
    EXPECT_THROW(Read<VFXActorCollection>(R"(<ActorVFX defaultSet="Egg"/>)"), FormatError);
}

TEST_F(VFXDataTest, TagsMustBeExactAndSingleWhileSlotsIgnoreLetterCase)
{
    // The tags fail for three reasons: the wrong letter case, the same tag twice in one
    // collection, and an actor's tag in a global collection.
    EXPECT_THROW(Read<VFXActorCollection>(R"(<A><VFXGroup tag="death"/></A>)"), FormatError);
    EXPECT_THROW(Read<VFXActorCollection>(R"(<A><VFXGroup tag="Death"/><VFXGroup tag="Death"/></A>)"), FormatError);
    EXPECT_THROW(Read<VFXGlobalCollection>(R"(<A><VFXGroup tag="Death"/></A>)"), FormatError);
    EXPECT_EQ(Read<VFXAbilityCollection>(R"(<A abilitySlot="primarytriggered"/>)").abilitySlot,
              VFXAbilitySlot::PrimaryTriggered);
    // A missing slot isn't an error, unlike a bad tag; it means Default.
    EXPECT_EQ(Read<VFXAbilityCollection>("<A/>").abilitySlot, VFXAbilitySlot::Default);
}

TEST_F(VFXDataTest, AGroupWritesOnlyWhatDiffersFromTheDefaults)
{
    // Frozen spells out its default values, so that the write below shows they are dropped even
    // when they were given in the source.
    auto global = Read<VFXGlobalCollection>(R"(<Global>
        <VFXGroup tag="Frozen" delayBeforeStart="0">
            <VFX effectPrefabPath="FX/Ice" numToCache="0" isPersistent="false"/>
            <VFX effectPrefabPath="FX/IceAura" numToCache="2" isPersistent="true"/>
        </VFXGroup>
        <VFXGroup tag="Healed"/>
    </Global>)");
    const VFXDataGroup& frozen = *global.TryGetVfxGroup(VFXTagGlobal::Frozen);
    EXPECT_TRUE(frozen.ContainsPersistentVFX() && frozen.ContainsNonPersistentVFX());
    const VFXDataGroup& healed = *global.TryGetVfxGroup(VFXTagGlobal::Healed);
    // A group without effects contains neither kind, so the two questions aren't opposites of each
    // other.
    EXPECT_FALSE(healed.ContainsPersistentVFX() || healed.ContainsNonPersistentVFX());

    const XmlDocument document;
    const XmlNode root = document.AppendChild(document.CreateElement("Global"));
    global.Map({root, XmlFields::Direction::Write});
    // Child gives the first group, which is Frozen.
    const XmlNode group = root.Child("VFXGroup");
    EXPECT_FALSE(group.Attribute("delayBeforeStart"));
    const std::vector<XmlNode> effects = group.Elements("VFX");
    ASSERT_EQ(effects.size(), 2u);
    // The first effect has 0 and false, both defaults, so neither is written. The second differs
    // in both, so both are.
    EXPECT_FALSE(effects[0].Attribute("numToCache") || effects[0].Attribute("isPersistent"));
    EXPECT_EQ(effects[1].Attribute("numToCache"), "2");
    // Booleans are written with a capital letter although "true" was read, so a file may change
    // its spelling on the way through.
    EXPECT_EQ(effects[1].Attribute("isPersistent"), "True");
}

// Gives the action tests one persistent effect, the aura, and two entries of the same one-shot
// burst, along with a target at double scale. Both prefabs are loaded before a test begins, one
// after the other, since each callback writes to a variable that lives for one turn of the loop.
class VFXActionsTest : public GameTest
{
protected:
    static constexpr auto aura = "FX/Prefabs/p_fx_frozen.prefab";
    static constexpr auto burst = "FX/Prefabs/p_fx_frozenSmack.prefab";

    VFXActionsTest()
    {
        for (const std::string id : {aura, burst})
        {
            bool loaded = false;
            VAMAPI::LoadAsset(id, [&] { loaded = true; });
            EXPECT_TRUE(RunUntil([&] { return loaded; }));
        }
        group.vfxDatas = {{aura, true, 0}, {burst, false, 0}, {burst, false, 0}};
        target->GetTransform().SetPosition({3, 0, 3});
        target->GetTransform().SetLocalScale(Vector3::one * 2);
    }

    std::vector<Handle<ReturnParticleSystemVFXToCacheWhenDone>> Playing() const
    {
        // Effects are found by the component that returns them, among the target's children, so
        // one that has been given back no longer counts.
        return target->GetComponentsInChildren<ReturnParticleSystemVFXToCacheWhenDone>();
    }

    VFXDataGroup group;
    Handle<SceneObject> target = SceneObject::Create("Target");
};

TEST_F(VFXActionsTest, APlayTakesOnlyTheOneShotEffectsPlacesThemAndGivesThemBackInTime)
{
    PlayVFXAction play;
    play.vfxDataGroup = &group;
    play.target = target->GetTransform();
    play.setTargetAsParent = true;
    play.positionOffset = {0, 1, 0};
    play.Execute();
    const auto playing = Playing();
    // The aura is persistent and is passed over, while the two equal burst entries give two
    // separate instances.
    ASSERT_EQ(playing.size(), 2u);
    for (const auto& effect : playing)
    {
        // The target's (3, 0, 3) plus the offset (0, 1, 0) gives (3, 1, 3). The offset isn't
        // scaled with the target, which would put y at 2.
        EXPECT_EQ(effect->GetTransform().Position(), Vector3(3, 1, 3));
        // Without adopting the target's scale, it keeps its own size in the world.
        EXPECT_FLOAT_EQ(effect->GetTransform().LocalScale().x * 2,
                        PrefabCacheManager::Instance().GetPrefab(burst)->GetTransform().LocalScale().x);
    }
    // The object is kept instead of the component, because the component is gone once the effect
    // has been given back.
    const Handle<SceneObject> first = playing[0]->GetObject();
    // maxLifetime bounds how long a one-shot stays out, so just after it both must be back.
    RunFor(ReturnParticleSystemVFXToCacheWhenDone::maxLifetime + 0.1f);
    EXPECT_TRUE(Playing().empty());
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(first->GetComponent<ReturnParticleSystemVFXToCacheWhenDone>());
}

TEST_F(VFXActionsTest, APersistentEffectIsSharedUntilItsLastRemove)
{
    PersistentVFXDataComponent effects;
    int placed = 0;
    const Tracked owner;
    const ConfigureVFXDelegate place{&owner, [&](PrefabCacheInstance& instance) {
                                         ++placed;
                                         instance.GetTransform().SetParent(target->GetTransform(), Keep::Local);
                                     }};
    effects.AddVFX(group.vfxDatas[0], place);
    effects.AddVFX(group.vfxDatas[0], place);
    // The delegate runs at each add, also when the instance already exists, yet the second add
    // brings no second instance.
    EXPECT_EQ(placed, 2);
    const auto instances = target->GetComponentsInChildren<PrefabCacheInstance>(Inactive::Include);
    ASSERT_EQ(instances.size(), 1u);
    const Handle<PrefabCacheInstance> instance = instances[0];

    // One of the two adds is still open after this, so the aura stays. Removing the burst, which
    // was never added, changes nothing.
    effects.RemoveVFX(group.vfxDatas[0]);
    effects.RemoveVFX(group.vfxDatas[1]);
    EXPECT_TRUE(instance->GetObject().ActiveInHierarchy());
    effects.SetVisible(false);
    // An add while hidden counts as a use but doesn't show the effect; it appears when visibility
    // returns.
    effects.AddVFX(group.vfxDatas[0], place);
    EXPECT_FALSE(instance->GetObject().ActiveSelf());
    effects.SetVisible(true);
    EXPECT_TRUE(instance->GetObject().ActiveSelf());

    // A shutdown gives it back at once, however many still hold it.
    effects.Shutdown();
    // Two adds were still open, three made less one removed, and the instance is switched off and
    // taken from the target all the same.
    EXPECT_FALSE(instance->GetObject().ActiveSelf());
    EXPECT_NE(instance->GetTransform().Parent(), Handle<Transform>(target->GetTransform()));
}

} // namespace
} // namespace glimmets
