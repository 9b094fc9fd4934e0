/*
 * Supplies a dynamic grid with the slides configured on the menu. For an index the menu gives out
 * a Data wrapped in std::any, along with the slide prefab; the cell unwraps it in SetContext and
 * shows its texture.
 */
#include "game/ui/help/HowToPlaySlideShowMenu.h"

#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/touch/TouchArea.h"

namespace glimmets
{

REGISTER_TYPE(HowToPlaySlide, Component);

void HowToPlaySlide::Data::Describe(Type<Data>& type)
{
    type.Field("Texture", &Data::Texture);
}

void HowToPlaySlide::Describe(Type<HowToPlaySlide>& type)
{
    type.Field("slideTexture", &HowToPlaySlide::slideTexture);
    type.Field("boxCollider", &HowToPlaySlide::boxCollider);
}

void HowToPlaySlide::SetContext(const std::any& slide)
{
    // Throws std::bad_any_cast unless the value holds exactly a Data, the type that
    // GetDataForIndex returns. The copy is what Context hands back.
    data = std::any_cast<Data>(slide);
    slideTexture->SetMainTexture(data.Texture);
}

Vector2 HowToPlaySlide::GetSizeForContext(const std::any&) const
{
    // The size does not depend on the picture, so the context goes unused.
    return boxCollider->size;
}

REGISTER_MENU(HowToPlaySlideShowMenu, MenuBase, "UI/Help/HowToPlaySlideShowMenu");

void HowToPlaySlideShowMenu::Describe(Type<HowToPlaySlideShowMenu>& type)
{
    type.Field("slidePrefab", &HowToPlaySlideShowMenu::slidePrefab);
    type.Field("orderedSlides", &HowToPlaySlideShowMenu::orderedSlides);
}

} // namespace glimmets
