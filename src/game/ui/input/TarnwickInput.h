// Where the fingers are, what each is doing, and whether two are pinching. Positions are pixels from the bottom left;
// normalised ones are divided by the screen's width on both axes.
#pragma once

#include "engine/core/Math.h"

namespace glimmets::TarnwickInput
{

inline constexpr float ZOOM_RATE_IOS = 0.002f;
inline constexpr float MINIMUM_THRESHOLD_FOR_ZOOM_CONTINUING = 0.05f;
inline constexpr int ZOOM_HISTORY_RESOLUTION = 10;
// In place of an index: the mean of all touches.
inline constexpr int averageOfTouches = -1;

// Only the pinch needs these two: Init once, and Update every frame.
void Init();
void Update();

int GetTouchCount();
// Not a valid vector (see MathUtil) when there is no such touch.
engine::Vector3 GetPosition(int touchIndex);
engine::Vector3 GetNormalizedPosition(int touchIndex);
engine::Vector3 NormalizeInputPosition(engine::Vector3 position);

bool JustPressed(int touchIndex);
bool JustReleased(int touchIndex);
bool IsDown(int touchIndex);
bool IsDragging(int touchIndex);

bool IsZooming();
bool ZoomingContinues();
float GetZoomAdjust();

// The mouse arrives as a touch.
inline bool UsingMouse()
{
    return false;
}

} // namespace glimmets::TarnwickInput
