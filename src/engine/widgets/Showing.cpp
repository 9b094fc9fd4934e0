#include "engine/widgets/Showing.h"

#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/touch/TouchArea.h"

namespace engine
{
namespace
{
void Inherit(ShownItem& item, const Panel& panel)
{
    item.panelDepth += panel.depth;
    item.alpha *= panel.alpha;
    if (!panel.comingIn)
        item.arrivedAlpha *= panel.alpha;
    else if (!item.arriving)
        item.arriving = &panel.GetObject();
    if (panel.goingOut && !item.leaving)
        item.leaving = &panel.GetObject();
    item.takesTouches = item.takesTouches && panel.takesTouches;
    if (panel.clips && !item.root->worldSpace)
        item.clip = item.Clipped(item.root->ToScreen(panel.ClipRect(), panel.GetTransform()));
}

// `item` arrives holding what the object inherits.
void Collect(SceneObject& object, ShownItem item, std::vector<ShownItem>& items)
{
    item.object = &object;
    item.order = int(items.size());
    item.widget = nullptr;
    item.touchArea = nullptr;
    bool comingIn = false;
    for (const auto& component : object.Components())
    {
        if (!component->Enabled() || component.get() == &object.GetTransform())
            continue;
        if (auto* widget = dynamic_cast<Widget*>(component.get()))
            item.widget = widget;
        else if (auto* area = dynamic_cast<TouchArea*>(component.get()))
            item.touchArea = area;
        else if (auto* panel = dynamic_cast<Panel*>(component.get()))
        {
            Inherit(item, *panel);
            comingIn = comingIn || panel->comingIn;
        }
        else if (auto* root = dynamic_cast<InterfaceRoot*>(component.get()); root && root != item.root)
            return;
    }
    if (!item.takesTouches)
        item.touchArea = nullptr;
    if (item.widget)
        item.depth += item.widget->depth;
    if (item.widget || item.touchArea)
        items.push_back(item);
    if (item.widget)
    {
        item.alpha *= item.widget->AlphaOfChildren();
        // A layer's fade may be that of its own widget.
        if (!comingIn)
            item.arrivedAlpha *= item.widget->AlphaOfChildren();
    }
    for (Transform* child : object.GetTransform().ChildList())
        if (child->GetObject().ActiveSelf())
            Collect(child->GetObject(), item, items);
}
} // namespace

Rect ShownItem::ScreenRect() const
{
    return root->ToScreen(touchArea ? touchArea->LocalRect() : widget->LocalRect(), object->GetTransform());
}

std::vector<ShownItem> ShownItems(const InterfaceRoot& root)
{
    std::vector<ShownItem> items;
    Collect(root.GetObject(), {.root = &root}, items);
    std::ranges::sort(items, {},
                      [](const ShownItem& item) { return std::tuple(item.panelDepth, item.depth, item.order); });
    return items;
}

std::vector<ShownItem> ShownItems()
{
    std::vector<ShownItem> items;
    for (const Handle<InterfaceRoot>& root : InterfaceRoot::All())
        if (!root->worldSpace)
            std::ranges::copy(ShownItems(*root), std::back_inserter(items));
    return items;
}

} // namespace engine
