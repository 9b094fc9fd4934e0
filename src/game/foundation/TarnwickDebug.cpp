#include "game/foundation/TarnwickDebug.h"

#include "engine/render/DebugLines.h"

namespace glimmets::TarnwickDebugCalls
{
namespace
{
void DrawLine(Vector3 from, Vector3 to, Color color, float duration, bool depthTest)
{
    if (ENGINE_DEBUG)
        DebugLines::Draw(from, to, color, duration, depthTest);
}
} // namespace

void DrawPlacementMarker(Vector3 position, Color color, float duration, bool depthTest)
{
    DrawLine(position + Vector3::right, position + Vector3::left, color, duration, depthTest);
    DrawLine(position + Vector3::back, position + Vector3::forward, color, duration, depthTest);
}

void DrawPlacementSquare(Vector3 position, Vector2 size, Color color, float duration, bool depthTest)
{
    const Vector3 width{size.x, 0, 0};
    const Vector3 depth{0, 0, size.y};
    const std::array corners = {position, position + depth, position + depth + width, position + width};
    for (size_t index = 0; index < corners.size(); ++index)
        DrawLine(corners[index], corners[(index + 1) % corners.size()], color, duration, depthTest);
}

void DrawCircle(Vector3 position, float radius, Color color, Vector3 axis, float duration, int steps, bool depthTest)
{
    Vector3 offset{0, 0, radius};
    for (int step = 0; step < steps; ++step)
    {
        const Vector3 turned = Quaternion::AngleAxis(360.0f / static_cast<float>(steps), axis) * offset;
        DrawLine(position + offset, position + turned, color, duration, depthTest);
        offset = turned;
    }
}
} // namespace glimmets::TarnwickDebugCalls
