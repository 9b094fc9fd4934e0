/*
 * Shows the cheat tree as a grid of cards and redraws it after a press. The row count fetches the
 * rows when there are none, and GetDataForIndex then hands out a node together with a callback to
 * CheatMenu::OnExecuted. Pressing a card runs its node and then that callback, which drops the
 * rows so that the next count fetches them anew. A card also follows its node's OnChanges, and
 * leaves the change of width to its next Update.
 */
#include "game/devtools/cheats/CheatMenu.h"

#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/devtools/cheats/CheatRegistrar.h"
#include "game/fx/audio/SoundManager.h"
#include "game/net/NetworkManager.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(CheatMenu, Component);
REGISTER_TYPE(CheatMenuCard, Component);

namespace
{
/// The width of a card before any indent; every card has the same.
RunState<float> screenWidth;
} // namespace

void CheatMenu::Describe(Type<CheatMenu>& type)
{
    type.Field("dynamicGrid", &CheatMenu::dynamicGrid);
    type.Field("itemPrefab", &CheatMenu::itemPrefab);
    type.Method("Close", &CheatMenu::Close);
}

void CheatMenu::ShowOverlay(const std::string& path)
{
    // The callback holds its own copy of the path, so it does not depend on how long the caller's
    // string lives.
    AssetsRegistrar::LoadAsset(&GlobalUI::Instance(), path, [path] {
        Instantiate(VAMAPI::GetAsset<SceneObject>(path), MenuManager::Instance().UIRoot()->GetTransform());
    });
}

void CheatMenu::CloseIfOpen()
{
    if (Exists())
        Instance().Close();
}

void CheatMenu::Close()
{
    NetworkManager::BackgroundSavePlayer();
    // Switched off as well as destroyed, so that OnExecuted, which runs after the cheat, sees an
    // inactive menu and stops.
    GetObject().SetActive(false);
    Destroy(GetObject());
}

void CheatMenu::LoadCheatTree()
{
    if (visibleTreeData.empty())
        visibleTreeData = Cheats::CheatRegistrar::GetVisibleTree();
}

void CheatMenu::OnExecuted()
{
    // A cheat that closed the menu, or began a restart that took the screens away, leaves nothing to redraw.
    if (!GetObject().ActiveInHierarchy())
        return;
    visibleTreeData.clear();
    dynamicGrid->ReloadData();
}

int CheatMenu::DataCount() const
{
    const_cast<CheatMenu*>(this)->LoadCheatTree();
    return int(visibleTreeData.size());
}

std::any CheatMenu::GetDataForIndex(int index) const
{
    // Relies on a DataCount call since the rows were last cleared; an index without a row throws.
    return CheatMenuCard::ContextInfo{visibleTreeData.at(size_t(index)),
                                      {const_cast<CheatMenu*>(this), &CheatMenu::OnExecuted}};
}

void CheatMenuCard::AlignedObject::Describe(Type<AlignedObject>& type)
{
    type.Field("transform", &AlignedObject::transform);
    type.Field("offset", &AlignedObject::offset);
}

void CheatMenuCard::Describe(Type<CheatMenuCard>& type)
{
    type.Field("nameLabel", &CheatMenuCard::nameLabel);
    type.Field("valueLabel", &CheatMenuCard::valueLabel);
    type.Field("checkmarkTrue", &CheatMenuCard::checkmarkTrue);
    type.Field("checkmarkFalse", &CheatMenuCard::checkmarkFalse);
    type.Field("arrowIcon", &CheatMenuCard::arrowIcon);
    type.Field("bgColor", &CheatMenuCard::bgColor);
    type.Field("sizeWidget", &CheatMenuCard::sizeWidget);
    type.Field("xOffsetParent", &CheatMenuCard::xOffsetParent);
    type.Field("widthToResize", &CheatMenuCard::widthToResize);
    type.Field("leftAligned", &CheatMenuCard::leftAligned);
    type.Field("rightAligned", &CheatMenuCard::rightAligned);
    type.Method("OnPressed", &CheatMenuCard::OnPressed);
}

void CheatMenuCard::SetContext(const std::any& data)
{
    // The old node is let go first, since a card listens to one node at a time and
    // RegisterChangeNotification does nothing while its flag is set.
    UnregisterChangeNotification();
    context = std::any_cast<ContextInfo>(data);
    RegisterChangeNotification();
    Redraw();
}

Vector2 CheatMenuCard::GetSizeForContext(const std::any&) const
{
    return sizeWidget->Size();
}

void CheatMenuCard::RegisterChangeNotification()
{
    if (notificationRegistered || !context.CheatItem)
        return;
    heard = context.CheatItem;
    context.CheatItem->OnChanges += {this, &CheatMenuCard::OnContextChanged};
    notificationRegistered = true;
}

void CheatMenuCard::UnregisterChangeNotification()
{
    if (const auto node = std::exchange(heard, {}).lock())
        node->OnChanges.RemoveAll(this);
    notificationRegistered = false;
}

void CheatMenuCard::Redraw()
{
    const Cheats::CheatItem& item = *context.CheatItem;
    const std::string value = item.ExtractValue();
    requestResizeWithIndent = Indent();
    SetName(item.DisplayName());
    nameLabel->SetText(item.DisplayName());
    checkmarkTrue->SetActive(value == "True");
    checkmarkFalse->SetActive(value == "False");
    valueLabel->GetObject().SetActive(value != "True" && value != "False");
    valueLabel->SetText(value);
    arrowIcon->GetObject().SetActive(item.IsFolder());
    arrowIcon->SetLocalEulerAngles({0, 0, item.Expanded() ? 270.0f : 0.0f});
    bgColor->ShowColorType(item.IsHistory() ? "positive" : "neutral");
}

void CheatMenuCard::Update()
{
    // A negative value means that no resize is waiting. The indent of a row starts at 0 for depth
    // 1, and depth 3 gives 64.
    if (requestResizeWithIndent < 0)
        return;
    ApplySize(std::exchange(requestResizeWithIndent, -1.0f));
}

void CheatMenuCard::ApplySize(float indentWidth)
{
    // Measured before the first card is narrowed; a later reading could already lack an indent.
    if (*screenWidth == 0)
        *screenWidth = float(widthToResize.front()->Width());
    // With a screen width of 640 and an indent of 64, the width is 576 and half of it 288. An
    // offset of 20 then puts a left object at -268 and a right one at 268, and the parent is
    // placed at 32.
    const int width = int(*screenWidth - indentWidth);
    const int half = width / 2;
    for (const Handle<Widget>& widget : widthToResize)
        widget->SetWidth(width);
    const auto placeX = [](Transform& transform, float x) {
        const Vector3 at = transform.LocalPosition();
        transform.SetLocalPosition({x, at.y, at.z});
    };
    for (const AlignedObject& aligned : leftAligned)
        placeX(*aligned.transform, float(aligned.offset - half));
    for (const AlignedObject& aligned : rightAligned)
        placeX(*aligned.transform, float(half - aligned.offset));
    placeX(*xOffsetParent, indentWidth / 2);
}

void CheatMenuCard::OnPressed()
{
    // The command may close the menu or give the card another context, so a copy keeps the node
    // and the callback until both calls are done.
    const ContextInfo pressed = context;
    SoundManager::Instance().PlayClick();
    pressed.CheatItem->Execute();
    pressed.OnExecuted();
}

} // namespace glimmets
