#include "engine/render/Camera.h"
#include "engine/widgets/Showing.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/battle/loading/BattleLoader.h"
#include "game/ui/cameras/CameraManager.h"
#include "support/BattleTest.h"

namespace glimmets
{
namespace
{

class FlyawaysTest : public BattleTest
{
protected:
    FlyawaysTest()
    {
        Begin({.tile = "Campaign.Map1.T3"});
        PlayUntilThePlayerAims();
    }

    static std::vector<Rect> DamageNumbers()
    {
        std::vector<Rect> numbers;
        for (const ShownItem& item : ShownItems())
            if (item.widget && item.object->Name() == "Text" &&
                item.object->GetTransform().Parent()->GetObject().Name().starts_with("TrueDamage"))
                numbers.push_back(item.ScreenRect());
        return numbers;
    }
};

// A volley strikes one target a few times a second; each number springs clear of the one before, also the large
// numbers of heavy hits.
TEST_F(FlyawaysTest, NumbersOfAVolleyOnOneTargetStayApart)
{
    const Handle<Actor> target = Enemies().at(0);
    const float heavy = 0.3f * target->Data().Get<HealthDataComponent>().GetMaxHealth();
    for (int shot = 0; shot < 3; ++shot)
    {
        Hurt(Heroes().at(0), {target}, heavy);
        game.Run(0.2f);
    }
    const std::vector<Rect> numbers = DamageNumbers();
    ASSERT_EQ(numbers.size(), 3u);
    for (size_t a = 0; a < numbers.size(); ++a)
        for (size_t b = a + 1; b < numbers.size(); ++b)
            EXPECT_FALSE(numbers[a].Overlaps(numbers[b])) << a << " and " << b;
}

// A number springs off to one side or the other, but one struck beside a side wall stays over the field for its
// whole life: it neither flies out over the wall nor off the screen.
TEST_F(FlyawaysTest, NumbersStruckBesideAWallStayOverTheField)
{
    constexpr float halfField = 4.5f;
    const Handle<Actor> target = Enemies().at(0);
    const float small = 0.05f * target->Data().Get<HealthDataComponent>().GetMaxHealth();
    const Vector3 centre = Battle().battleLoader->GetStagePosition(Battle().stateData.currentStageIndex);
    const Camera& camera = *CameraManager::Instance().GetCameraByType(CameraTypes::EnvironmentBackground);
    for (const float side : {-1.0f, 1.0f})
    {
        const Vector3 start = target->GetTransform().Position();
        const Vector3 beside{centre.x + side * (halfField - 0.6f), start.y, start.z};
        target->GetTransform().SetPosition(beside);
        // Two in a row, so that one of them springs off towards the wall.
        for (int shot = 0; shot < 2; ++shot)
        {
            Hurt(Heroes().at(0), {target}, small);
            game.Run(0.1f);
        }
        const Vector3 raised = beside + Vector3::up * target->Data().Get<AppearanceDataComponent>().MeshHeight();
        const float left = camera.WorldToScreenPoint(raised.WithX(centre.x - halfField)).x;
        const float right = camera.WorldToScreenPoint(raised.WithX(centre.x + halfField)).x;
        for (int frame = 0; frame < 10; ++frame)
        {
            const std::vector<Rect> numbers = DamageNumbers();
            ASSERT_EQ(numbers.size(), 2u);
            for (const Rect& number : numbers)
            {
                EXPECT_GE(number.x, left - 1) << "side " << side << ", frame " << frame;
                EXPECT_LE(number.XMax(), right + 1) << "side " << side << ", frame " << frame;
            }
            game.Run(0.09f);
        }
        game.Run(1);
        ASSERT_TRUE(DamageNumbers().empty());
    }
}

} // namespace
} // namespace glimmets
