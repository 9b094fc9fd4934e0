// Draws a course as streams of particles, one along each segment, with an optional tail that fades out.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/aiming/path/PathSegment.h"

namespace glimmets
{

class UIColorWidget;

// An empty slot is a segment too short to draw; it keeps the later ones at their places.
using LaserPath = std::vector<std::optional<PathSegment>>;

class ParticlePathSegment : public Component
{
public:
    static void Describe(Type<ParticlePathSegment>& type);

    // `time` keeps the stream flowing although it is laid afresh in every frame.
    void SetSegment(const PathSegment& segment, float time);
    // As a share of the authored width.
    void SetWidth(float width);
    // The opacity of band and stream, which outlasts a change of colour.
    void SetFade(float value);
    void TrySetColorType(const std::string& colorType);

private:
    Handle<ParticleSystem> particles;
    Handle<UIColorWidget> colorWidget;
    // A band one unit long, stretched to lie under the stream.
    Handle<Transform> ribbon;
    Handle<SpriteRenderer> band;
    std::optional<float> authoredParticleSize;
    float fade = 1;
};

class ParticlePath : public Component
{
public:
    static void Describe(Type<ParticlePath>& type);

    void SetPath(const LaserPath& path, bool useTailSegment);
    void ClearPath() { DisableUnusedSegments({}, false); }
    void SetColorType(std::string value);
    float WidthAt(size_t index) const { return widths.at(std::min(index, widths.size() - 1)); }
    float FadeAt(size_t index) const { return fades.at(std::min(index, fades.size() - 1)); }

private:
    void FixedUpdate() override;

    ParticlePathSegment& GetSegment(size_t index, bool isTailSegment);
    void DisableUnusedSegments(const LaserPath& path, bool tailSegmentUsed);

    Handle<SceneObject> pathSegmentPrefab;
    Handle<SceneObject> tailSegmentPrefab;
    // Of each segment in turn; the last holds for the rest. A long course stays readable when it narrows.
    std::vector<float> widths{1};
    // Likewise for the opacity: the course up to the first bounce is the one to read, where the bounces after it cross.
    std::vector<float> fades{1};
    std::map<size_t, Handle<ParticlePathSegment>> segments;
    Handle<ParticlePathSegment> tailSegment;
    std::string colorType;
    float time = 0;
};

} // namespace glimmets
