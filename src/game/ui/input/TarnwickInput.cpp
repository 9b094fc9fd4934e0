/*
 * Answers questions about touches by index and derives a pinch zoom from the distance between two
 * fingers. Init fills the zoom history with zeros, and each Update adds a sample and measures the
 * pinch anew, so it is meant to run once a frame. The zoom queries read that shared state, while
 * the touch queries ask the engine directly.
 */
#include "game/ui/input/TarnwickInput.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/Prelude.h"
#include "game/foundation/MathUtil.h"

#include <numeric>

namespace glimmets
{

namespace
{

struct Pinch
{
    std::deque<float> zoomHistory;
    bool zooming = false;
    float pinchDelta = 0;
    // Empty unless the last Update saw exactly two touches.
    std::optional<float> lastPinchDist;
};

RunState<Pinch> pinch;

// Null for an index out of range, negative ones included, so callers can pass any index.
const Touch* FindTouch(int index)
{
    return index >= 0 && index < Input::TouchCount() ? &Input::GetTouch(index) : nullptr;
}

bool IsInPhase(int index, TouchPhase phase)
{
    const Touch* touch = FindTouch(index);
    return touch && touch->phase == phase;
}

} // namespace

void TarnwickInput::Init()
{
    pinch->zoomHistory.assign(ZOOM_HISTORY_RESOLUTION, 0);
}

void TarnwickInput::Update()
{
    // Read before `pinchDelta` is worked out below, so the history records the pinch measured by
    // the previous Update.
    const float adjustment = GetZoomAdjust();
    pinch->zoomHistory.push_back(std::abs(adjustment));
    if (std::ssize(pinch->zoomHistory) > ZOOM_HISTORY_RESOLUTION)
        pinch->zoomHistory.pop_front();
    pinch->zooming |= adjustment != 0;

    std::optional<float> distance;
    if (GetTouchCount() == 2)
        distance = Vector3::Distance(GetPosition(0), GetPosition(1));
    // Fingers 200 apart and then 230 give 30; closing fingers give a negative number. The first
    // Update of a pinch has no earlier distance and gives 0, which avoids a jump.
    pinch->pinchDelta = distance && pinch->lastPinchDist ? *distance - *pinch->lastPinchDist : 0;
    pinch->lastPinchDist = distance;
}

int TarnwickInput::GetTouchCount()
{
    return Input::TouchCount();
}

Vector3 TarnwickInput::GetPosition(int touchIndex)
{
    if (const Touch* touch = FindTouch(touchIndex))
        return {touch->position.x, touch->position.y, 0};
    // Only `averageOfTouches` goes on to the mean, and only with a touch present, so the division
    // below is never by zero. Touches at (100, 200) and (300, 400) give (200, 300).
    if (touchIndex != averageOfTouches || GetTouchCount() == 0)
        return MathUtil::INVALID_VECTOR3;
    Vector3 sum;
    for (int i = 0; i < GetTouchCount(); ++i)
        sum += GetPosition(i);
    return sum / static_cast<float>(GetTouchCount());
}

Vector3 TarnwickInput::GetNormalizedPosition(int touchIndex)
{
    return NormalizeInputPosition(GetPosition(touchIndex));
}

Vector3 TarnwickInput::NormalizeInputPosition(Vector3 position)
{
    // Both axes are divided by the width, which keeps proportions: on a screen 1000 wide and 2000
    // high, (500, 1500) becomes (0.5, 1.5).
    return position / Screen::Size().x;
}

bool TarnwickInput::JustPressed(int touchIndex)
{
    return IsInPhase(touchIndex, TouchPhase::Began);
}

bool TarnwickInput::JustReleased(int touchIndex)
{
    return IsInPhase(touchIndex, TouchPhase::Ended);
}

bool TarnwickInput::IsDown(int touchIndex)
{
    // The frame in which a touch ends does not count as down.
    return JustPressed(touchIndex) || IsDragging(touchIndex);
}

bool TarnwickInput::IsDragging(int touchIndex)
{
    return IsInPhase(touchIndex, TouchPhase::Moved) || IsInPhase(touchIndex, TouchPhase::Stationary);
}

bool TarnwickInput::IsZooming()
{
    return pinch->zooming && ZoomingContinues();
}

bool TarnwickInput::ZoomingContinues()
{
    const std::deque<float>& history = pinch->zoomHistory;
    // The samples are absolute values, so spreading by 3 and closing by 3 average 3 and do not
    // cancel out. Zooming therefore fades over several Updates after the fingers stop. The empty
    // test guards the division before Init has run.
    return !history.empty() &&
           std::accumulate(history.begin(), history.end(), 0.0f) / static_cast<float>(history.size()) >
               MINIMUM_THRESHOLD_FOR_ZOOM_CONTINUING;
}

float TarnwickInput::GetZoomAdjust()
{
    return pinch->pinchDelta * ZOOM_RATE_IOS;
}

} // namespace glimmets
