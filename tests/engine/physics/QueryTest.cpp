/*
 * Checks casts, sweeps and overlaps against positions worked out by hand. The fixture's helpers
 * place the shapes, and the queries then run directly, with no physics step in between. The
 * answers must therefore follow the scene as it stands at the call, including moves and switches
 * made just before it.
 */
#include "engine/physics/PhysicsFixture.h"

namespace engine
{
namespace
{

using PhysicsQueryTest = PhysicsFixture;

TEST_F(PhysicsQueryTest, CastsFindTheExactContactOnEveryShape)
{
    const float diagonal = std::sqrt(0.5f);
    AddBox("Box", {0, 0, 0}, {2, 2, 2});
    AddWedge("Wedge", {0, 0, 10});
    // A sphere takes the largest of its scales, so this one has a radius of 0.5 * 3 = 1.5.
    AddBall("Ball", {0, 0, 20}).transform->SetLocalScale({1, 3, 1});
    const struct
    {
        // `centerX` is where the centre of the cast sphere stops. At z = 1.3 it passes the box's
        // edge, at x = 1 and z = 1, by 0.3, so it stops at 1 + sqrt(0.25 - 0.09) = 1.4, and the
        // normal is (0.4, 0.3) / 0.5.
        float z, castRadius, centerX;
        Vector3 normal;
    } cases[] = {
        {0.3f, 0.5f, 1.5f, {1, 0, 0}},
        {1.3f, 0.5f, 1.4f, {0.8f, 0, 0.6f}},
        {0.3f, 0, 1, {1, 0, 0}},
        {10.2f, 0.5f, diagonal - 0.2f, {diagonal, 0, diagonal}},
        {10.2f, 0, -0.2f, {diagonal, 0, diagonal}},
        {21.2f, 0.5f, 1.6f, {0.8f, 0, 0.6f}},
    };
    for (const auto& cast : cases)
    {
        SCOPED_TRACE(cast.z);
        // The direction has a length of 3, yet the distance must come back in world units.
        const auto hit = Physics::SphereCast({9, 0, cast.z}, cast.castRadius, {-3, 0, 0});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 9 - cast.centerX, 1e-4f);
        EXPECT_LT(Gap(hit->normal, cast.normal), 1e-3f);
        EXPECT_LT(Gap(hit->point + hit->normal * cast.castRadius, {cast.centerX, 0, cast.z}), 1e-4f);
        EXPECT_FALSE(Physics::SphereCast({9, 0, cast.z}, cast.castRadius, {-1, 0, 0}, hit->distance - 0.01f));
    }
}

TEST_F(PhysicsQueryTest, OnlyTheAllHitsCastReportsWhatItStartsIn)
{
    // The farther box is made first, so that the order of creation cannot pass for the order of
    // distance.
    const auto far = AddBox("Far", {8, 0, 0}, {1, 1, 1});
    const auto near = AddBox("Near", {4, 0, 0}, {1, 1, 1});
    const Ball self = AddBall("Self", {1, 0, 0});
    const auto hits = Physics::SphereCastAll({1, 0, 0}, radius, {2, 0, 0}, 20);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].GetRigidbody(), self.body);
    EXPECT_TRUE((hits[0].distance == 0 && hits[0].point == Vector3{} && hits[0].normal == Vector3{-1, 0, 0}));
    EXPECT_EQ(hits[2].collider.Get(), far.Get());
    EXPECT_EQ(Physics::SphereCast({1, 0, 0}, radius, {1, 0, 0})->collider.Get(), near.Get());
    // The ball's front starts at 1.5 and the near face is at 3.5, which gives 2; the far face at
    // 7.5 would take 6, beyond the limit of 4.
    const auto swept = self.body->SweepTestAll({1, 0, 0}, 4);
    ASSERT_EQ(swept.size(), 1u);
    EXPECT_NEAR(swept[0].distance, 2, 1e-4f);
}

TEST_F(PhysicsQueryTest, MovesAndSwitchesShowAtOnce)
{
    const auto parent = SceneObject::Create("Parent");
    const auto box = AddBox("Box", {5, 0, 0}, {1, 1, 1});
    box->GetTransform().SetParent(&parent->GetTransform());
    const auto found = [](unsigned mask, Triggers triggers) {
        return !Physics::OverlapSphere({}, 1, {mask}, triggers).empty();
    };
    EXPECT_FALSE(found(1, Triggers::Ignore));
    // Carries the child from x = 5 to x = 1, where its face at 0.5 lies within the sphere of
    // radius 1.
    parent->GetTransform().SetPosition({-4, 0, 0});
    EXPECT_TRUE(found(1, Triggers::Ignore));
    EXPECT_FALSE(found(2, Triggers::Ignore));
    box->SetIsTrigger(true);
    EXPECT_FALSE(found(1, Triggers::Ignore));
    EXPECT_TRUE(found(1, Triggers::Include));
    parent->SetActive(false);
    EXPECT_FALSE(found(1, Triggers::Include));
}

} // namespace
} // namespace engine
