/*
 * Fills the side menu's rows: headers with a title, buttons with a title, icon and hint badge. A
 * button asks TitleFunc for its text in Show and again at intervals from Update, so a changing
 * title stays current. A press hides the menu and then runs the row's action.
 */
#include "game/ui/hub/HamburgerCells.h"

#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/hints/ActionableBadge.h"
#include "game/ui/hub/HamburgerMenu.h"

namespace glimmets
{

REGISTER_TYPE(HamburgerHeader, Component);
REGISTER_TYPE(HamburgerButton, Component);

void HamburgerHeader::Describe(Type<HamburgerHeader>& type)
{
    type.Field("title", &HamburgerHeader::title);
}

void HamburgerHeader::Show(const Item& shown)
{
    title->SetText(shown.Title);
}

void HamburgerButton::Describe(Type<HamburgerButton>& type)
{
    type.Field("title", &HamburgerButton::title);
    type.Field("icon", &HamburgerButton::icon);
    type.Field("actionableBadge", &HamburgerButton::actionableBadge);
    type.Method("OnPressed", &HamburgerButton::OnPressed);
}

void HamburgerButton::Show(const Item& shown)
{
    // ShowTitle reads `item`, not `shown`, so `item` must hold the row's data by now.
    ShowTitle();
    icon->SetSpriteName(shown.Icon);
    // Gives scripts a name for the row.
    icon->SetName(shown.Icon);
    // An empty path hides the badge; any other needs a node in the hint tree, or this throws.
    actionableBadge->SetNodeToListen(shown.ActionablePath);
}

void HamburgerButton::Update()
{
    refreshTimer += Time::DeltaTime();
    // Despite its name, refreshFrequency is the time between updates: a larger value means fewer.
    // ShowTitle restarts the count.
    if (refreshTimer >= refreshFrequency && item.TitleFunc)
        ShowTitle();
}

void HamburgerButton::ShowTitle()
{
    refreshTimer = 0;
    title->SetText(item.TitleFunc());
}

void HamburgerButton::OnPressed()
{
    GlobalUI::Instance().Hamburger()->Hide();
    item.OnPress();
}

} // namespace glimmets
