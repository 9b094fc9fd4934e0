// A straight piece of a course. Moving either end keeps its direction and length in step.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class PathSegment
{
public:
    PathSegment(Vector3 p1, Vector3 p2) : start(p1), end(p2) { UpdateDirAndLength(); }

    Vector3 Start() const { return start; }
    Vector3 End() const { return end; }
    void SetStart(Vector3 point) { *this = PathSegment(point, end); }
    void SetEnd(Vector3 point) { *this = PathSegment(start, point); }

    void UpdateDirAndLength()
    {
        dir = (end - start).Normalized();
        length = (end - start).Magnitude();
    }

    Vector3 dir;
    float length = 0;

private:
    Vector3 start;
    Vector3 end;
};

} // namespace glimmets
