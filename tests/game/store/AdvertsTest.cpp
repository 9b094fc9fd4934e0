#include "game/actors/core/Actor.h"
#include "game/adverts/AdvertManager.h"
#include "game/adverts/AdvertMenu.h"
#include "support/MenuTest.h"
#include "support/PlayerTest.h"

namespace glimmets
{

namespace
{

class AdvertsTest : public WithMenus<PlayerTest>
{
protected:
    static Handle<AdvertMenu> OpenAdvert(const std::string& location)
    {
        return Open<AdvertMenu>(std::make_shared<AdvertMenu::Context>(location), MenuManager::Options::None);
    }
};

TEST_F(AdvertsTest, AnUnknownIdShowsItsHeroAndAnUnknownLocationNothing)
{
    EXPECT_FALSE(OpenAdvert("HERO"));

    AdvertManager::Instance().AddAdvert("HERO", {true, "Anything", {"HERO.viking"}});
    const Handle<AdvertMenu> menu = OpenAdvert("HERO");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(RunUntil([&] { return bool(menu->GetComponentInChildren<Actor>()); }));
    EXPECT_TRUE(Shows("Featured Hero"));
    Back();
    EXPECT_EQ(Menus().Count(), 0);
}

} // namespace

} // namespace glimmets
