/*
 * Checks timed effects that must leave things as they found them: shakes of a rig, fades of a
 * material and of the screen, and an effect that returns to its pool. The fixture loads the shake
 * and fader settings first, as the shakes are looked up by name. The tests then step the game and
 * look both during an effect and after it, including when one effect replaces another.
 */
#include "engine/assets/Archive.h"
#include "engine/assets/Resources.h"
#include "game/fx/animation/ObjectShakeDatabaseItem.h"
#include "game/fx/animation/ObjectShaker.h"
#include "game/fx/cinematics/CinematicFader.h"
#include "game/fx/cinematics/Fader.h"
#include "game/fx/effects/particles/ReturnToCacheAfterDelay.h"

#include "support/GameTest.h"

namespace glimmets
{
namespace
{

class ShakesAndFadesTest : public GameTest
{
protected:
    ShakesAndFadesTest()
    {
        bool loaded = false;
        VAMAPI::LoadAsset("Data/Database/XML/ShakeData.xml", [&] { loaded = true; });
        VAMAPI::LoadAsset("Data/Database/XML/FaderSettings.xml", [] {});
        // Loading finishes in a later frame, so the game has to run until the callback. An ASSERT
        // can't be used in a constructor, hence the EXPECT.
        EXPECT_TRUE(RunUntil([&] { return loaded; }));
    }
};

TEST_F(ShakesAndFadesTest, AShakeMovesTheRigAndLeavesItWhereItStood)
{
    const auto shaker = Spawn<ObjectShaker>();
    const Vector3 home{0, 12, -6};
    shaker->GetTransform().SetLocalPosition(home);
    // An unknown name is ignored without an exception, unlike the missing clip in the next test.
    shaker->StartShake("unknown");
    EXPECT_FALSE(shaker->IsShaking());
    // Each shake after the first starts while the one before still moves the rig, and "quake" even
    // replaces itself. The rig must still end at home, not at the offset where the last shake
    // began.
    for (const char* name : {"shake", "small", "quake", "quake"})
    {
        shaker->StartShake(name);
        Step(3);
        EXPECT_TRUE(shaker->IsShaking());
        EXPECT_NE(shaker->GetTransform().LocalPosition(), home);
    }
    EXPECT_TRUE(RunUntil([&] { return !shaker->IsShaking(); }, 1));
    EXPECT_EQ(shaker->GetTransform().LocalPosition(), home);
    shaker->EndShake();
    // The Animation plays after EndShake although IsShaking is false, so playing alone doesn't
    // mean shaking.
    EXPECT_TRUE(shaker->GetComponent<Animation>()->IsPlaying());
    EXPECT_FALSE(shaker->IsShaking());
}

TEST_F(ShakesAndFadesTest, AShakeWhoseClipIsMissingOrNoClipFailsAndAddsNothing)
{
    // "Odd" exists but holds text, so the cast to a clip fails; "Gone" isn't in the archive, so
    // the lookup fails.
    const Archive::Item odd{"Animations/Shakes/Odd", "text", "not a clip"};
    Resources::Mount(Archive::FromBytes(Archive::Build({&odd, 1})));
    const auto shaker = Spawn<ObjectShaker>();
    EXPECT_THROW(shaker->StartShake(ObjectShakeData("odd", "Odd")), InvalidCastError);
    EXPECT_THROW(shaker->StartShake(ObjectShakeData("gone", "Gone")), KeyNotFoundError);
    // Both failures must come before the Animation is touched, so it has no clip and no states.
    const auto anim = shaker->GetComponent<Animation>();
    EXPECT_FALSE(anim->clip);
    EXPECT_EQ(anim->States().size(), 0);
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(ShakesAndFadesTest, AFaderFadesItsMaterialInAndBackOut)
{
    Material material;
    const auto fader = Spawn<Fader>();
    fader->fadingMaterial = material;
    Step();
    EXPECT_LT(material.GetColor().a, 0.1f);
    RunFor(1);
    // Fading in stops at an alpha of 0.7, not at full opacity.
    EXPECT_EQ(material.GetColor(), Color::white.WithAlpha(0.7f));
    fader->End();
    RunFor(1);
    EXPECT_EQ(material.GetColor().a, 0);
}

TEST_F(ShakesAndFadesTest, EveryCinematicFadeCallsBackOnce)
{
    const auto fader = Spawn<CinematicFader>();
    fader->Init(Spawn<Camera>());
    std::string done;
    fader->FadeIn(5, [&] { done += "replaced "; });
    // Starting a second fade ends the first, whose callback still runs long before its 5 s are up,
    // so nobody waits on it forever. At 0.4 s the fade of 0.5 s is still going; by 0.8 s it has
    // called back.
    fader->FadeOut(0.5f, [&] { done += "timed "; });
    RunFor(0.4f);
    EXPECT_EQ(done, "replaced ");
    RunFor(0.4f);
    fader->FadeOut(0, [&] { done += "instant"; });
    Step(2);
    EXPECT_EQ(done, "replaced timed instant");
    EXPECT_EQ(fader->GetComponentInChildren<ScreenTint>()->color, Color::black);
}

TEST_F(ShakesAndFadesTest, ATimedEffectGoesBackToItsPoolOnlyOnce)
{
    const auto effect = PrefabCacheManager::Instance().GetInstance("FX/Aura");
    effect->GetObject().AddComponent<ReturnToCacheAfterDelay>()->delay = 0.5f;
    RunFor(0.6f);
    EXPECT_FALSE(effect->GetObject().ActiveInHierarchy());
    // The pool hands out the same instance again, with the delay component still on it. It then
    // stays active for 1 s, longer than the delay of 0.5 s, so the used-up timer doesn't take it
    // from its new user.
    EXPECT_EQ(PrefabCacheManager::Instance().GetInstance("FX/Aura"), effect);
    RunFor(1);
    EXPECT_TRUE(effect->GetObject().ActiveInHierarchy());
}

} // namespace
} // namespace glimmets
