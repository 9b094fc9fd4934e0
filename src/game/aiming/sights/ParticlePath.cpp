/*
 * Lays a pooled chain of particle segments along a LaserPath. SetPath goes through the slots in
 * order, fetches or creates a segment for each filled one, gives it colour, width, fade and
 * position, and finally switches off whatever the new path did not use. Segments are kept by index
 * and reused, so a path laid again in every frame creates objects only when it grows. All of them
 * share one clock, which FixedUpdate advances.
 */
#include "game/aiming/sights/ParticlePath.h"

#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

REGISTER_TYPE(ParticlePathSegment, Component);
REGISTER_TYPE(ParticlePath, Component);

void ParticlePathSegment::Describe(Type<ParticlePathSegment>& type)
{
    type.Field("particles", &ParticlePathSegment::particles);
    type.OptionalField("colorWidget", &ParticlePathSegment::colorWidget);
    type.OptionalField("ribbon", &ParticlePathSegment::ribbon);
    type.OptionalField("band", &ParticlePathSegment::band);
}

void ParticlePathSegment::SetSegment(const PathSegment& segment, float time)
{
    constexpr Vector3 lift{0, 0.1f, 0};
    GetTransform().SetPosition(segment.Start() + lift);
    GetTransform().SetEulerAngles({0, segment.dir.Yaw(), 0});
    if (ribbon)
        ribbon->SetLocalScale(ribbon->LocalScale().WithZ(segment.length));

    // A particle lives just long enough to reach the far end: 6 units at speed 3 take 2 seconds.
    particles->startLifetime = segment.length / particles->startSpeed.max;
    // The clock wraps at half the duration: with a duration of 4, a time of 5 starts the stream at
    // 1.
    particles->Simulate(std::fmod(time, particles->duration / 2), ParticleSystem::Reach::Alone);
    particles->Play(ParticleSystem::Reach::Alone);
}

void ParticlePathSegment::SetWidth(float width)
{
    // The first call keeps the prefab's own size, so repeated calls do not compound: 0.4 at width
    // 0.5 stays 0.2 and never shrinks to 0.1.
    authoredParticleSize = authoredParticleSize.value_or(particles->startSize.max);
    particles->startSize = *authoredParticleSize * width;
    if (ribbon)
        ribbon->SetLocalScale(ribbon->LocalScale().WithX(width));
}

void ParticlePathSegment::SetFade(float value)
{
    fade = value;
    particles->startColor = particles->startColor.WithAlpha(fade);
    if (band)
        band->color = band->color.WithAlpha(fade);
}

void ParticlePathSegment::TrySetColorType(const std::string& colorType)
{
    if (!colorWidget)
        return;
    colorWidget->ShowColorType(colorType);
    // Must follow the colour change, so that the stored fade has the last word on alpha.
    SetFade(fade);
}

void ParticlePath::Describe(Type<ParticlePath>& type)
{
    type.Field("pathSegmentPrefab", &ParticlePath::pathSegmentPrefab);
    type.Field("tailSegmentPrefab", &ParticlePath::tailSegmentPrefab);
    type.Field("widths", &ParticlePath::widths);
    type.OptionalField("fades", &ParticlePath::fades);
}

void ParticlePath::FixedUpdate()
{
    time += Time::fixedDeltaTime;
}

void ParticlePath::SetPath(const LaserPath& path, bool useTailSegment)
{
    for (size_t i = 0; i < path.size(); ++i)
    {
        if (!path[i])
            continue;
        ParticlePathSegment& drawn = GetSegment(i, useTailSegment && i + 1 == path.size());
        if (!colorType.empty())
            drawn.TrySetColorType(colorType);
        drawn.SetWidth(WidthAt(i));
        drawn.SetFade(FadeAt(i));
        drawn.SetSegment(*path[i], time);
    }
    DisableUnusedSegments(path, useTailSegment);
}

void ParticlePath::SetColorType(std::string value)
{
    colorType = std::move(value);
    // Hidden segments are skipped, because SetPath colours them when they are next drawn.
    for (const auto& [index, segment] : segments)
        if (segment->GetObject().ActiveSelf())
            segment->TrySetColorType(colorType);
}

ParticlePathSegment& ParticlePath::GetSegment(size_t index, bool isTailSegment)
{
    // The map is indexed only for ordinary pieces. A tail therefore leaves no null entry behind,
    // which DisableUnusedSegments would dereference.
    Handle<ParticlePathSegment>& segment = isTailSegment ? tailSegment : segments[index];
    if (!segment)
    {
        segment =
            Instantiate(isTailSegment ? tailSegmentPrefab : pathSegmentPrefab)->GetComponent<ParticlePathSegment>();
        segment->GetTransform().SetParent(GetTransform(), Keep::World);
    }
    segment->GetObject().SetActive(true);
    return *segment;
}

void ParticlePath::DisableUnusedSegments(const LaserPath& path, bool tailSegmentUsed)
{
    const bool showsTail = tailSegmentUsed && !path.empty() && path.back();
    if (tailSegment && !showsTail)
        tailSegment->GetObject().SetActive(false);
    // With a tail, the last index belongs to tailSegment: for three slots, an ordinary segment 2
    // left from an earlier path is hidden, while 0 and 1 stay if filled.
    for (const auto& [index, segment] : segments)
        if (index >= path.size() || !path[index] || (tailSegmentUsed && index + 1 == path.size()))
            segment->GetObject().SetActive(false);
}

} // namespace glimmets
