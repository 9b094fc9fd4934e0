/*
 * Turns touches into moves of the camera's target and into tile choices. A press records its
 * finger and a plane through the touched point; drag steps on that plane move the target at once
 * and build up momentum. LateUpdate then either glides towards a tile or coasts on the momentum,
 * and reports the frame's total move once. Moves go through SetPosition, which holds them inside
 * the boundaries.
 */
#include "game/maps/view/LandmassDragger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "game/foundation/MathUtil.h"
#include "game/maps/view/Landmass.h"
#include "game/maps/view/TileModel.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/input/TarnwickInput.h"

namespace glimmets::HexMap
{
namespace
{

constexpr float cancelClickDistanceThreshold = 0.02f;
constexpr float raycastDistance = 5000;
constexpr float animatedCenteringLerpSpeed = 0.2f;
constexpr float arrivalDistance = 0.05f;
constexpr float momentumMinimumThreshold = 0.05f;
constexpr float momentumAmountFactor = 0.01f;
constexpr float momentumSpringDampenStrenght = 9;
constexpr float momentumLerpSpeed = 0.67f;

} // namespace

REGISTER_TYPE(LandmassDragger, Component);

void LandmassDragger::Describe(Type<LandmassDragger>& type)
{
    type.Field("target", &LandmassDragger::target);
    type.Field("mapCamera", &LandmassDragger::mapCamera);
    type.Field("scale", &LandmassDragger::scale);
    type.Field("momentumAmount", &LandmassDragger::momentumAmount);
    type.Field("tileCenteringOffset", &LandmassDragger::tileCenteringOffset);
}

void LandmassDragger::Awake()
{
    ResetMomentum();
    SetPosition({});
}

void LandmassDragger::SetBaseBoundaries(const Rect& rect)
{
    // CenterOnTile aims beside the tile by the centring offset, and without this margin the clamp
    // would cut that off at the edge. With an offset of 0.5 and a spread of 2, an edge tile at z
    // 10 is centred at z 11, so the bounds grow by 1 at both ends. A negative offset adds nothing.
    const Vector2 reach{0, std::max(0.0f, Landmass::HexGridSpreadFactor * tileCenteringOffset.y)};
    boundaries = Rect::FromMinMax(rect.Min() - reach, rect.Max() + reach);
}

void LandmassDragger::SetPosition(Vector3 newPos)
{
    // The boundaries are flat: their y range limits the target's z.
    target->SetPosition({Math::Clamp(newPos.x, boundaries.x, boundaries.XMax()), target->Position().y,
                         Math::Clamp(newPos.z, boundaries.y, boundaries.YMax())});
}

void LandmassDragger::CenterOnTile(const TileController& tile, bool animated)
{
    animatedScrollTo = Landmass::ToWorld((tile.GetHexPosition().ToPixelOffset() + tileCenteringOffset) *
                                         Landmass::HexGridSpreadFactor);
    // The exchange empties the goal as it is used, so LateUpdate does not start a glide after a
    // jump.
    if (!animated)
        SetPosition(*std::exchange(animatedScrollTo, std::nullopt));
}

void LandmassDragger::ResetMomentum()
{
    momentum = {};
    started = false;
    lastPos = dragStartPos = animatedScrollTo = std::nullopt;
}

bool LandmassDragger::IsTouchAClick() const
{
    // Both positions are the press's pixel until OnDrag runs, so an unmoved press has distance 0.
    // After ResetMomentum both are empty and the answer is no.
    return dragStartPos && lastPos && Vector3::Distance(*dragStartPos, *lastPos) < cancelClickDistanceThreshold;
}

Handle<TileController> LandmassDragger::GetTouchedTile(const Camera& camera)
{
    // The ray may hit a collider on a child object, so the model is looked for among its parents.
    // A miss, or something that is not a tile, gives null.
    const auto hit =
        Physics::Raycast(MathUtil::RayFromScreenPos(TarnwickInput::GetPosition(0), camera), raycastDistance);
    const Handle<TileModel> model = hit ? hit->collider->GetComponentInParent<TileModel>() : nullptr;
    return model ? model->Controller() : nullptr;
}

void LandmassDragger::OnPress(bool justPressed)
{
    if (justPressed)
    {
        // While one finger holds the map, further presses are ignored, so touchID keeps naming the
        // finger that leads.
        if (IsActive() && !pressed)
            BeginPress();
        return;
    }
    if (IsActive() && TouchRouter::Current().id == touchID)
        pressed = false;
    CheckForTileSelection();
}

void LandmassDragger::BeginPress()
{
    const RoutedTouch& touch = TouchRouter::Current();
    // Comes first, because it clears the two positions set below. It also stops a glide or a
    // coasting map under the finger.
    ResetMomentum();
    touchID = touch.id;
    pressed = true;
    // The plane faces the camera and stays fixed for the whole press, so all steps are measured at
    // the depth of the point first touched.
    plane = {-touch.camera->GetTransform().Forward(), touch.worldPoint};
    lastPos = dragStartPos = Vector3::FromXY(touch.position);
    OnTouchStarted();
}

void LandmassDragger::CheckForTileSelection()
{
    if (!IsTouchAClick())
        return;
    // The map glides to the tile that a tap chose, so the second tap of a double tap lands beside it, on another tile
    // or on none: it was aimed where the first was, and that choice stands.
    const RoutedTouch& touch = TouchRouter::Current();
    const Vector2 where = touch.position - touch.totalDelta;
    // A skipped tap does not replace the stored press, so a third quick tap is still compared with
    // the one that chose.
    if (choosingPress && UIButton::IsDoubleTap(choosingPress->first, choosingPress->second, touch.pressedAt, where))
        return;
    choosingPress.emplace(touch.pressedAt, where);
    OnTileSelected(GetTouchedTile(*mapCamera));
}

void LandmassDragger::OnDrag(Vector2)
{
    RoutedTouch& touch = TouchRouter::Current();
    if (!pressed || touch.id != touchID || !IsActive())
        return;
    touch.clickRule = RoutedTouch::ClickRule::ByTravel;
    const Ray ray = touch.camera->ScreenPointToRay(Vector3::FromXY(touch.position));
    const std::optional<float> distance = plane.Raycast(ray);
    // The ray does not meet the plane. The last position stays, so the next step that does meet it
    // covers the gap.
    if (!distance)
        return;

    // Until the first step, the last position is the press's pixel and no point of the plane.
    const Vector3 point = ray.GetPoint(*distance);
    const Vector3 step = std::exchange(started, true) ? point - *lastPos : Vector3{};
    lastPos = point;
    // The camera goes against the finger, which makes the map go with it: at scale 1, a step of 2
    // to the right moves the target by -2 in x. Upward steps become moves along z.
    const Vector3 offset{-scale.x * step.x, 0, -scale.z * step.y};
    // At the default 35, the factor is 35 * 0.01 * 0.67, or 0.2345, so a step of 1 adds about 0.23
    // to what Coast moves per frame.
    momentum += offset * (momentumAmount * momentumAmountFactor * momentumLerpSpeed);
    SetPosition(CameraPosition() + offset);
}

void LandmassDragger::LateUpdate()
{
    if (!target)
        return;
    animatedScrollTo ? Glide() : Coast();
    ReportMove();
}

void LandmassDragger::Glide()
{
    if (Vector3::Distance(CameraPosition(), *animatedScrollTo) <= arrivalDistance)
        SetPosition(*std::exchange(animatedScrollTo, std::nullopt));
    else
        SetPosition(Vector3::Lerp(CameraPosition(), *animatedScrollTo, animatedCenteringLerpSpeed));
}

void LandmassDragger::Coast()
{
    if (!pressed && momentum.Magnitude() > momentumMinimumThreshold)
        SetPosition(CameraPosition() + momentum);
    const int milliseconds = Math::RoundToInt(1000 * std::min(Time::UnscaledDeltaTime(), 1.0f));
    // Momentum keeps 0.991 of itself per millisecond, about 0.87 over a frame of 16. It fades
    // during a press too, so a finger that rests before lifting leaves little to coast on. Time is
    // capped at one second.
    momentum = momentum * std::pow(1 - momentumSpringDampenStrenght * 0.001f, static_cast<float>(milliseconds));
}

void LandmassDragger::ReportMove()
{
    if (CameraPosition() == lastUpdatePosition)
        return;
    lastUpdatePosition = CameraPosition();
    OnPositionChanged(lastUpdatePosition);
    // After a tap the press positions remain, so the glide to the chosen tile does not count as a
    // drag. Moves with no recorded press do count.
    if (!IsTouchAClick())
        OnMapDragged();
}

} // namespace glimmets::HexMap
