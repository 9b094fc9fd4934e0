/*
 * Checks the interface now on screen for layout faults and returns them as lines of text, each led
 * by the path of the object. ItemsInSight first reduces the shown items to those a player could
 * see, relying on their order from back to front. Labels, sprites and controls are then checked
 * one by one, and finally the labels against whatever lies in front of them.
 */
#include "driver/Audit.h"

#include "engine/render/Screen.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/touch/TouchArea.h"
#include "engine/widgets/touch/TouchReceiver.h"

#include <regex>

namespace driver
{
using namespace engine;

namespace
{
constexpr float FaintestAlpha = 0.1f;
// In interface units: how small a control may look, and how small the area that takes its touches may be.
constexpr float SmallestLook = 32;
constexpr float SmallestReach = 72;
constexpr float PixelTolerance = 2;

using Faults = std::vector<std::string>;

Rect ScreenArea()
{
    return {0, 0, Screen::Size().x, Screen::Size().y};
}

// The tolerance applies to width and height separately: an inner width of 100 passes when more
// than 98 of it lies inside.
bool Covers(const Rect& outer, const Rect& inner)
{
    const Rect common = outer.Intersection(inner);
    return common.width > inner.width - PixelTolerance && common.height > inner.height - PixelTolerance;
}

// Null also for a label that is empty or too faint to read. InkOf and AuditLabel use the result
// without a test, so call them only for items that pass here.
const Label* LabelOf(const ShownItem& item)
{
    const auto* label = dynamic_cast<const Label*>(item.widget);
    return label && !label->Text().empty() && item.alpha * label->Alpha() > FaintestAlpha ? label : nullptr;
}

// Without the air above and below the lines.
Rect InkOf(const ShownItem& item)
{
    const Label& label = *LabelOf(item);
    // With a font size of 30 and a printed height of 80, 6 units go from the top and 6 from the
    // bottom; a lower print of 20 loses 4 at each.
    const float air = std::min(label.fontSize, label.PrintedRect().height) * 0.2f;
    return item.root->ToScreen(Insets{1, air, 1, air}.Shrink(label.PrintedRect()), label.GetTransform());
}

std::vector<ShownItem> ItemsInSight()
{
    std::vector<ShownItem> items;
    for (const ShownItem& item : ShownItems())
    {
        if (item.alpha <= FaintestAlpha || (item.clip && !item.clip->Overlaps(item.ScreenRect())))
            continue;
        const bool isDrawn = dynamic_cast<SpriteWidget*>(item.widget) && item.widget->Alpha() > FaintestAlpha;
        // A visible sprite that takes touches and fills the screen hides all that was gathered
        // before it, so the list starts again with that sprite.
        if (item.touchArea && isDrawn && Covers(item.ScreenRect(), ScreenArea()))
            items.clear();
        items.push_back(item);
    }
    return items;
}

void Report(Faults& faults, const ShownItem& item, std::string_view fault)
{
    faults.push_back(fmt::format("{}: {}", item.object->Path(), fault));
}

void AuditLabel(const ShownItem& item, Faults& faults)
{
    // Matches "MENU_START" but not "HTTP", which has no underscore, nor "A_B", whose first part is
    // too short.
    static const std::regex rawKey(R"(\b[A-Z][A-Z0-9]+(_[A-Z0-9]+)+\b)");
    const Label& label = *LabelOf(item);
    if (label.Overflows())
        Report(faults, item, fmt::format("\"{}\" overflows its label", label.Text()));
    if (std::regex_search(label.Text(), rawKey))
        Report(faults, item, fmt::format("\"{}\" shows a raw text key", label.Text()));
    // Only text cut by the screen's edge is reported. A label wholly outside passes, and one in a
    // clip area is left out because it may be scrolled.
    if (!item.clip && ScreenArea().Overlaps(InkOf(item)) && !Covers(ScreenArea(), InkOf(item)))
        Report(faults, item, fmt::format("\"{}\" runs off the screen", label.Text()));
}

void AuditControl(const ShownItem& item, Faults& faults)
{
    const Rect area = item.ScreenRect();
    // The second test lets through an area larger than the screen, which could never fit inside
    // it. Unlike a label, a control wholly outside is a fault.
    if (!item.clip && !Covers(ScreenArea(), area) && !Covers(area, ScreenArea()))
        Report(faults, item, "the control is off the screen");
    const Rect look = item.touchArea->LocalRect();
    const Rect reach = item.touchArea->Reach();
    // The shorter side decides. The half unit absorbs rounding, so a reach of 71.5 still passes.
    if (std::min(look.width, look.height) < SmallestLook || std::min(reach.width, reach.height) < SmallestReach - 0.5f)
        Report(faults, item, fmt::format("the control is too small ({:.0f} x {:.0f})", look.width, look.height));
}

// Text under a solid thing that takes touches, such as a drawer or a floating card, is hidden rather than overlapped.
bool IsHiddenBy(const ShownItem& item, const Rect& ink)
{
    return item.touchArea && dynamic_cast<SpriteWidget*>(item.widget) && item.ScreenRect().Overlaps(ink);
}

void AuditOverlaps(std::span<const ShownItem> items, Faults& faults)
{
    for (size_t back = 0; back < items.size(); ++back)
    {
        if (!LabelOf(items[back]))
            continue;
        // Cut to the clip area, so that text scrolled out of view overlaps nothing.
        const Rect ink = items[back].Clipped(InkOf(items[back]));
        for (const ShownItem& front : items.subspan(back + 1))
        {
            // Whatever follows lies in front of the cover as well, so no later text can clash with
            // this label and the search ends.
            if (front.panelDepth > items[back].panelDepth && IsHiddenBy(front, ink))
                break;
            // Neighbouring lines may share up to 2 pixels of height before they count as
            // overlapping.
            if (LabelOf(front) && front.Clipped(InkOf(front)).Intersection(ink).height > PixelTolerance &&
                front.Clipped(InkOf(front)).Overlaps(ink))
                Report(faults, front, fmt::format("the text overlaps {}", items[back].object->Path()));
        }
    }
}
} // namespace

std::vector<ShownItem> VisibleItems()
{
    std::vector<ShownItem> items = ItemsInSight();
    std::erase_if(items, [](const ShownItem& item) { return !item.touchArea && !LabelOf(item); });
    return items;
}

std::vector<std::string> AuditInterface()
{
    Faults faults;
    const std::vector<ShownItem> items = ItemsInSight();
    for (const ShownItem& item : items)
    {
        if (LabelOf(item))
            AuditLabel(item, faults);
        if (const auto* sprite = dynamic_cast<SpriteWidget*>(item.widget); sprite && sprite->IsMissing())
            Report(faults, item, fmt::format("there is no sprite \"{}\"", sprite->SpriteName()));
        // A touch area whose object has no receiver is not measured as a control.
        if (item.touchArea && item.object->GetComponent<TouchReceiver>())
            AuditControl(item, faults);
    }
    AuditOverlaps(items, faults);
    return faults;
}

} // namespace driver
