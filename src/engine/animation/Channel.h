#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine
{

// One animated property of one object, seen as up to four numbers. It gathers the weighted samples of a frame and
// writes their mix. Whatever others write to the property in between becomes its resting value.
class Channel
{
public:
    using Values = std::array<float, 4>;

    // Null when the object has no such property.
    static std::unique_ptr<Channel> Create(SceneObject& object, const Track& track);
    // Whether a track can drive a field of that type.
    static bool CanDrive(const FieldInfo& field);

    bool Serves(const SceneObject& object, const Track& track) const;
    void Add(const Track& track, float progress, float weight);
    // Writes the mix. With `restores`, an absolute property also fades and returns to rest, as relative ones do.
    void Apply(bool restores);

private:
    Values Read() const;
    void Write(const Values& values) const;
    float Mix(size_t axis, bool restores) const;

    Handle<SceneObject> object;
    Track::Kind kind = Track::Kind::Field;
    bool relative = false;
    Handle<Component> component;
    Bound<FieldInfo> field;

    Values sums{};
    Values weights{};
    std::array<bool, 4> wasDriven{};
    Values rest{};
    // What the property read as just after the last write.
    std::optional<Values> written;
};

} // namespace engine
