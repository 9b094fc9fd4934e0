/*
 * Turns a name from a script into the pixel to touch, or into the reason why no touch would get
 * there. Objects under an InterfaceRoot are looked up among the shown items, and the others are
 * projected through the cameras. Both ways then ask TouchRouter what lies at the chosen pixel, so
 * that something in front is noticed. The first object with a pixel wins; if none has one, the
 * obstacle reported is that of the last object tried.
 */
#include "driver/TapTarget.h"

#include "driver/SceneSearch.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Showing.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "game/aiming/panel/UIAbilityActorTouchDetector.h"

namespace driver
{
namespace
{

using namespace engine;

Rect ScreenArea()
{
    return {0, 0, Screen::Size().x, Screen::Size().y};
}

bool IsWithin(const SceneObject& inner, const SceneObject& outer)
{
    return inner.GetTransform().IsChildOf(outer.GetTransform());
}

TapTarget CoveredBy(const SceneObject& cover)
{
    return {.obstacle = "is covered by " + cover.Path()};
}

TapTarget InInterface(const SceneObject& object, const std::vector<ShownItem>& items)
{
    const auto isItself = [&](const ShownItem& item) { return item.object == &object; };
    const auto isControl = [&](const ShownItem& item) { return item.touchArea && IsWithin(*item.object, object); };
    // The order of the three searches matters: the object's own touch area, then a control inside
    // it, then the object as a mere part that takes no touch itself.
    auto item = std::ranges::find_if(items, [&](const ShownItem& each) { return isItself(each) && each.touchArea; });
    if (item == items.end())
        item = std::ranges::find_if(items, isControl);
    const bool isOnlyAPart = item == items.end();
    if (isOnlyAPart)
        item = std::ranges::find_if(items, isItself);
    if (item == items.end())
        return {.obstacle = "is not shown"};

    // Aims at the middle of what can be seen, not of the whole item: one that spans x from -60 to
    // 40 is cut to 0 to 40 and touched at 20.
    const Rect area = item->Clipped(item->ScreenRect()).Intersection(ScreenArea());
    if (area.width < 1 || area.height < 1)
        return {.obstacle = "is off the screen or scrolled out of sight"};
    const Handle<SceneObject> hit = TouchRouter::HitAt(area.Center());
    if (!hit)
        return {.obstacle = "takes no touches"};
    // A part, such as a label, is reached when an object above it takes the touch. For a control
    // the same hit would mean that something else gets it.
    if (IsWithin(*hit, object) || (isOnlyAPart && IsWithin(object, *hit)))
        return {area.Center()};
    return CoveredBy(*hit);
}

// While an ability picks its targets, a screen-wide layer takes every touch and hands it to the fighter beneath.
bool PassesOn(const SceneObject& cover)
{
    return static_cast<bool>(cover.GetComponent<glimmets::UIAbilityActorTouchDetector>());
}

TapTarget InWorld(const SceneObject& object)
{
    for (const Handle<Camera>& camera : Scenes::FindAll<Camera>())
    {
        if (!camera->Enabled() || !camera->cullingMask.Contains(object.Layer()))
            continue;
        const Vector3 seen = camera->WorldToScreenPoint(object.GetTransform().Position());
        const Vector2 pixel{seen.x, seen.y};
        // A depth of zero or less is not in front of the camera, though its x and y might still
        // fall on the screen.
        if (seen.z <= 0 || !ScreenArea().Contains(pixel))
            continue;
        const Handle<SceneObject> cover = TouchRouter::HitAt(pixel);
        // The first camera that sees the object decides, even if the answer is that it is covered.
        return cover && !PassesOn(*cover) ? CoveredBy(*cover) : TapTarget{pixel};
    }
    return {.obstacle = "is seen by no camera"};
}

} // namespace

TapTarget TapTarget::Find(std::string_view name)
{
    const std::vector<ShownItem> items = ShownItems();
    TapTarget target{.obstacle = "is not there"};
    for (const Handle<SceneObject>& object : FindActive(name))
    {
        target = object->GetComponentInParent<InterfaceRoot>() ? InInterface(*object, items) : InWorld(*object);
        if (target.pixel)
            break;
    }
    return target;
}

} // namespace driver
