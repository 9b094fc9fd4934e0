#include "game/items/gear/ui/GearInventoryCard.h"

#include "engine/widgets/scroll/ScrollView.h"
#include "game/items/gear/ui/GearIcon.h"
#include "game/items/gear/ui/GearStatsPanels.h"
#include "game/items/gear/ui/GearsInventoryMenu.h"
#include "game/items/gear/ui/HeroGearDetailMenu.h"
#include "game/ui/UIUtils.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(GearInventoryCursor, Component);
REGISTER_TYPE(GearInventoryCard, Component);

void GearInventoryCursor::Describe(Type<GearInventoryCursor>& type)
{
    type.Field("actionButton", &GearInventoryCursor::actionButton);
}

void GearInventoryCursor::SetActionDelegate(Callback onActionButtonPressed)
{
    actionButton->AddOnClickDelegate(std::move(onActionButtonPressed));
}

void GearInventoryCursor::FollowCard(const Transform& toFollow)
{
    GetTransform().SetParent(toFollow.Parent(), Keep::Local);
    GetTransform().SetLocalPosition(toFollow.LocalPosition());
    GetObject().SetActive(true);
}

void GearInventoryCursor::CenterInScrollView(ScrollView& scrollView) const
{
    constexpr float springStrength = 8;
    const Rect view = scrollView.ViewRect();
    const Rect content = scrollView.ContentBounds();
    const float y = scrollView.GetTransform().InverseTransformPoint(GetTransform().Position()).y;
    const float centre = std::min(std::max(y, content.y + view.height / 2), content.YMax() - view.height / 2);
    scrollView.SpringTo(scrollView.GetTransform().LocalPosition() + Vector3{0, view.Center().y - centre, 0},
                        springStrength);
}

void GearInventoryCard::Describe(Type<GearInventoryCard>& type)
{
    type.Field("iconLocator", &GearInventoryCard::iconLocator);
    type.Field("starContainer", &GearInventoryCard::starContainer);
    type.Method("OnButtonPressed", &GearInventoryCard::OnButtonPressed);
}

void GearInventoryCard::Show(const GearTokenPtr& token)
{
    SetName(token->MetaData.Prefab);
    UIUtils::ClearChildren(*iconLocator);
    GearIcon::Create(*token, *iconLocator);
    starContainer->UpdateStars(*token);
}

void GearInventoryCard::OnButtonPressed()
{
    const auto detailMenu = MenuManager::Instance().GetFirst<HeroGearDetailMenu>();
    if (!detailMenu)
        return;
    // The cursor keeps its place and its gear when this card is recycled for another place.
    const auto cursor = GetComponentInParent<GearsInventoryMenu>()->AcquireCursor(
        {detailMenu, [detailMenu, token = item] { detailMenu->EquipGearToken(token); }});
    cursor->FollowCard(GetTransform());
    cursor->CenterInScrollView(*GetComponentInParent<ScrollView>());
    detailMenu->DisplayComparePanel(item);
}

} // namespace glimmets
