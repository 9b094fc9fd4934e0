/*
 * Keeps a list of timed lines and turns each into a thin quad for whichever camera's draw list
 * asks. Draw only records; expired lines are dropped in the input phase, and AddTo reads the list
 * without changing it, so several cameras can show the same lines.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/FrameLoop.h"

namespace engine
{
namespace
{

struct Line
{
    Vector3 from;
    Vector3 to;
    Color color;
    float endTime;
    bool depthTest;
};

RunState<std::vector<Line>> lines;

void DropExpiredLines()
{
    // The equality matters: a line of duration 0 ends at the very time it was drawn, and so goes
    // at the next expiry even if the clock has not advanced.
    std::erase_if(*lines, [](const Line& line) { return line.endTime <= Time::Now(); });
}

const FrameSystem expiry(FramePhase::Input, DropExpiredLines, -300);

} // namespace

void DebugLines::Draw(Vector3 from, Vector3 to, Color color, float duration, bool depthTest)
{
    lines->push_back({from, to, color, Time::Now() + duration, depthTest});
}

int DebugLines::Count()
{
    return static_cast<int>(lines->size());
}

void DebugLines::AddTo(DrawList& list)
{
    const Camera& camera = list.GetCamera();
    for (const Line& line : *lines)
    {
        // The widening is done in screen space, one pixel to each side, so a line stays two pixels
        // wide at any distance. The z kept in each point takes the corners back to the line's own
        // depth.
        const Vector3 from = camera.WorldToScreenPoint(line.from), to = camera.WorldToScreenPoint(line.to);
        const Vector2 along = (to - from).XY().Normalized();
        const Vector3 side{-along.y, along.x, 0};
        std::vector<Vertex> corners;
        for (const Vector3 corner : {from - side, from + side, to + side, to - side})
            corners.push_back({camera.ScreenToWorldPoint(corner), {}, line.color});
        list.AddQuads({.shader = line.depthTest ? &Shader::Get("Particles/Alpha") : &Shader::Interface()}, corners);
    }
}

} // namespace engine
