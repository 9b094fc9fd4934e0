/*
 * Floats one text away from the place where it was started and returns it to its pool when its
 * time is up. Initialize resets what a reused object still holds from its last flight, and sets a
 * timer for OnFinished. Each LateUpdate then adds the pattern's offset to the anchor and clamps
 * the result between the limits. KeepBetween has to follow Initialize, which opens the limits
 * again, and to come before the first LateUpdate if a fountain's drift is to be fitted to them.
 */
#include "game/fx/texts/UIFlyaway.h"

#include "engine/widgets/text/Label.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

namespace
{
constexpr float motionScale = 0.1f;
// Fountains drift to alternate sides.
RunState<bool> lastFountainWentLeft;
} // namespace

REGISTER_TYPE(UIFlyaway, Component);

void UIFlyaway::Describe(Type<UIFlyaway>& type)
{
    type.Field("duration", &UIFlyaway::duration);
    type.Field("behaviour", &UIFlyaway::behaviour);
    type.Field("label", &UIFlyaway::label);
    type.Field("magnitude", &UIFlyaway::magnitude);
    // Registered because Initialize starts its timer by this name.
    type.Method("OnFinished", &UIFlyaway::OnFinished);
}

void UIFlyaway::Initialize(const std::string& text, const std::string& colorType)
{
    label->SetText(text);
    anchorPosition = GetTransform().Position();
    // A tween may have left the pooled object at another scale, so each flight begins from the one
    // read in Awake.
    GetTransform().SetLocalScale(originalScale);
    lifetime = 0;
    leftLimit = -std::numeric_limits<float>::infinity();
    rightLimit = std::numeric_limits<float>::infinity();
    driftFitted = false;
    if (behaviour == EFlyawayBehaviour::Fountain)
    {
        *lastFountainWentLeft = !*lastFountainWentLeft;
        // The speed is at least half of the full one, so a fountain never goes straight up; only
        // the sign alternates.
        randomX = Random::Range(0.5f, 1.0f) * (*lastFountainWentLeft ? -1.0f : 1.0f);
    }
    if (const auto colors = GetComponent<UIColorWidgetCollection>())
        colors->ShowColorType(colorType);
    UIUtils::ReplayTweens(GetObject());
    Invoke("OnFinished", duration);
}

void UIFlyaway::KeepBetween(float leftX, float rightX)
{
    leftLimit = leftX;
    rightLimit = rightX;
}

void UIFlyaway::Shutdown()
{
    // The timer from Initialize may still be pending, and would finish the text a second time
    // after its return to the pool.
    CancelInvoke();
    OnFinished();
}

void UIFlyaway::OnFinished()
{
    // The listeners are taken off before they are called, so the next flight of this pooled object
    // does not reach them.
    std::exchange(OnFlyawayComplete, {})(*this);
    GetComponent<PrefabCacheInstance>()->ReturnToCache();
}

void UIFlyaway::LateUpdate()
{
    // None leaves the position alone, whereas Stationary is still written back to its anchor and
    // held within the limits.
    if (behaviour == EFlyawayBehaviour::None)
        return;
    // This waits for the first update, since the limits can only be set after Initialize.
    if (!std::exchange(driftFitted, true) && behaviour == EFlyawayBehaviour::Fountain)
        FitTheDrift();
    lifetime += Time::DeltaTime();
    Vector3 place = anchorPosition + GetMovementOffset() * motionScale;
    // A text that starts beyond a limit, or grows past it, is held at the limit.
    const auto [leftSide, rightSide] = PrintedSides(label->GetTransform());
    // A text wider than the gap is not held, as std::clamp needs a low bound that is not above the
    // high one. With limits 0 and 10 and sides at -2 and 3, x stays from 2 to 7.
    if (rightLimit - leftLimit >= rightSide - leftSide)
        place.x = std::clamp(place.x, leftLimit - leftSide, rightLimit - rightSide);
    GetTransform().SetPosition(place);
}

// Both sides are measured from the object's x, so they can be added to any place the object is
// about to take.
std::pair<float, float> UIFlyaway::PrintedSides(const Transform& space) const
{
    const Rect printed = label->PrintedRect();
    const float here = GetTransform().Position().x;
    return {space.TransformPoint({printed.x, printed.y, 0}).x - here,
            space.TransformPoint({printed.XMax(), printed.y, 0}).x - here};
}

void UIFlyaway::FitTheDrift()
{
    // The text at its full size, which its object's scale gives once the text has grown.
    const auto [leftSide, rightSide] = PrintedSides(GetTransform());
    // The whole sideways way over the text's life: a randomX of 0.8, a duration of 1 and a
    // magnitude of 2 give 0.16. If the room is 0.04, randomX is cut to a quarter, 0.2. Room below
    // zero, where the text already overlaps the limit, stops the drift.
    const float drift = randomX * duration * magnitude * motionScale;
    const float room = drift > 0 ? rightLimit - anchorPosition.x - rightSide : anchorPosition.x + leftSide - leftLimit;
    if (std::abs(drift) > room)
        randomX *= std::max(room, 0.0f) / std::abs(drift);
}

Vector3 UIFlyaway::GetMovementOffset() const
{
    const float jitter = 0.1f * magnitude;
    switch (behaviour)
    {
    case EFlyawayBehaviour::Fountain:
        // Half a sine wave: highest at half the duration, and back at the starting height at the
        // end.
        return Vector3{randomX * lifetime, std::sin(Math::pi * lifetime / duration), 0} * magnitude;
    case EFlyawayBehaviour::Shake:
        // The jitter is drawn anew around the anchor each frame, so it does not add up, while the
        // lifetime pulls the text steadily down.
        return {Random::Range(-jitter, jitter), Random::Range(-jitter, jitter) - lifetime, 0};
    case EFlyawayBehaviour::Float:
        return Vector3::up * (lifetime * magnitude);
    default:
        return Vector3::zero;
    }
}

} // namespace glimmets
