#include "engine/widgets/Showing.h"
#include "game/actors/combat/HealthDataComponent.h"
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

} // namespace
} // namespace glimmets
