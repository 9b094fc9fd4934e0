// The parts and portraits that the packer made of the standard hero.
#include "engine/assets/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/fx/animation/SkeletonMapper.h"

#include "support/EngineTest.h"

namespace engine
{
namespace
{

using CharacterPartsTest = EngineTest;

const std::string hero = "Characters/Heroes/Viking/Evo5";

TEST_F(CharacterPartsTest, HeadAndBodyOnTheRootFillTheSameSpaceAsTheWholeModel)
{
    const auto root = Instantiate(Resources::Load<SceneObject>(hero + "/Root"));
    // Collected before the head and body are attached, so the list holds only the root's own
    // transforms.
    const auto skeleton = root->GetComponentsInChildren<Transform>();
    const auto head =
        Instantiate(Resources::Load<MeshRenderer>(hero + "/Head"), root->FindDescendant("bone_head")->GetTransform());
    const auto body = Instantiate(Resources::Load<SkinnedMeshRenderer>(hero + "/Body"), root->GetTransform());
    // The body comes without its place on this skeleton; its bones are matched to the root's
    // before the bounds are measured.
    body->GetComponent<glimmets::SkeletonMapper>()->MapSkeletonBonesToSkinnedMesh(*body, skeleton);

    Bounds assembled = head->GetBounds();
    assembled.Encapsulate(body->GetBounds());
    // The whole model is measured where it is instantiated, without a parent, so the root must
    // stand unmoved as well for the centres to agree.
    const Bounds whole = Instantiate(Resources::Load<MeshRenderer>(hero))->GetBounds();
    EXPECT_EQ(assembled.center, whole.center);
    EXPECT_EQ(assembled.size, whole.size);
    EXPECT_TRUE(head->coarseMesh);
}

TEST_F(CharacterPartsTest, APortraitShowsItsElementOnAClearGround)
{
    const Image& fire = Resources::Load<Texture>("Characters/Villains/Grunt/Portrait_fire")->Pixels();
    const Image& water = Resources::Load<Texture>("Characters/Villains/Grunt/Portrait_water")->Pixels();
    // Adds up red minus blue over fully opaque pixels only, so the clear ground and soft edges
    // don't count. A pixel with red 200 and blue 50 adds 150; a bluish one takes away, which makes
    // the sum for water negative.
    const auto redness = [](const Image& image) {
        int sum = 0;
        for (const Color32 pixel : image.Pixels())
            sum += pixel.a == 255 ? pixel.r - pixel.b : 0;
        return sum;
    };
    EXPECT_EQ(fire.At(0, 0).a, 0);
    EXPECT_GT(redness(fire), 0);
    EXPECT_LT(redness(water), 0);
}

} // namespace
} // namespace engine
