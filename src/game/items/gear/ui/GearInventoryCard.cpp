/*
 * Draws one piece of gear on an inventory card and moves the cursor to the card the player
 * presses. A press borrows the cursor from the inventory menu, places it over the card, scrolls
 * the card towards the middle and has the detail menu compare the gear; the cursor's own button
 * then equips it. Hiding the cursor, equipping and redrawing the card all end in
 * ShowCursor(false), which gives the cursor back.
 */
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

// The cursor becomes a sibling of the card, so the card's local position means the same place for
// both.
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
    // Keeps the view inside the content. With content from -1000 to 0 and a view 400 high, the
    // centre stays between -800 and -200, so a card at -100 is shown with the centre at -200. When
    // the content is shorter than the view the bounds cross, which std::clamp does not allow; here
    // the outer min wins and the YMax edges line up.
    const float centre = std::min(std::max(y, content.y + view.height / 2), content.YMax() - view.height / 2);
    scrollView.SpringTo(scrollView.GetTransform().LocalPosition() + Vector3{0, view.Center().y - centre, 0},
                        springStrength);
}

void GearInventoryCard::Describe(Type<GearInventoryCard>& type)
{
    type.Field("iconLocators", &GearInventoryCard::iconLocators);
    type.OptionalField("notificationBadge", &GearInventoryCard::notificationBadge);
    type.Field("starContainer", &GearInventoryCard::starContainer);
    type.Method("OnButtonPressed", &GearInventoryCard::OnButtonPressed);
}

void GearInventoryCard::Show(const GearTokenPtr& token)
{
    SetName(token->MetaData.Prefab);
    ReleaseIcon();
    // Slots count from 1. A slot without a locator throws here.
    iconObject = GearIcon::Create(*token, *iconLocators.at(size_t(token->SlotNumber - 1)));
    iconObject->GetTransform().SetLocalPosition({});
    if (notificationBadge)
        notificationBadge->SetActive(false);
    starContainer->UpdateStars(*token);
}

void GearInventoryCard::ReleaseIcon()
{
    if (iconObject)
    {
        // Detached first, so the old icon no longer sits under the locator when the new one is put
        // there.
        iconObject->GetTransform().SetParent(nullptr);
        DiscardObjectOf(std::exchange(iconObject, nullptr));
    }
    // Outside the test, so a card that has no icon lets go of the cursor too.
    ShowCursor(false);
}

void GearInventoryCard::OnButtonPressed()
{
    ShowCursor(true);
}

void GearInventoryCard::ShowCursor(bool show)
{
    if (!show)
    {
        // `cursor` is set only while this card holds it, so hiding a card that was never pressed
        // does not take the cursor from another.
        if (cursor && cursorProvider)
            cursorProvider->ReleaseCursor();
        cursor = nullptr;
        return;
    }
    if (!cursorProvider)
        cursorProvider = GetComponentInParent<GearsInventoryMenu>();
    if (!detailMenu)
        detailMenu = MenuManager::Instance().GetFirst<HeroGearDetailMenu>();
    // Opened on its own, from the cheats, there is no hero to compare with or to equip.
    if (!detailMenu)
        return;
    cursor = cursorProvider->AcquireCursor({this, &GearInventoryCard::OnCursorButtonPressed});
    // The cursor has to be in place before the centring, which reads the cursor's own position.
    cursor->FollowCard(GetTransform());
    cursor->CenterInScrollView(*GetComponentInParent<ScrollView>());
    detailMenu->DisplayComparePanel(item);
}

void GearInventoryCard::OnCursorButtonPressed()
{
    // The menu was found when the card was pressed and may be gone by now.
    if (detailMenu)
        detailMenu->EquipGearToken(item);
    ShowCursor(false);
}

} // namespace glimmets
