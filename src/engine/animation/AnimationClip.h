#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Delegate.h"

namespace engine
{

class Component;
class SceneObject;

enum class WrapMode
{
    Once,
    Loop,
    PingPong,
    ClampForever
};
ENUM_NAMES(WrapMode, Once, Loop, PingPong, ClampForever)

constexpr bool Repeats(WrapMode mode)
{
    return mode == WrapMode::Loop || mode == WrapMode::PingPong;
}

// Drives one property of one object.
struct Track
{
    // Move, Turn, Stretch and Squash are relative to the object's resting placement, so one clip fits many objects.
    enum class Kind
    {
        Position,
        Rotation,
        Scale,
        Move,
        Turn,
        Stretch,
        Squash,
        Active,
        Field
    };

    // The name or path of an object below the one that plays the clip; empty for that object itself.
    std::string target;
    Kind kind = Kind::Field;
    // For a field: the component's class, or empty for the first component that has the field.
    std::string componentClass;
    std::string field;
    // One for each component of the value, or one for all, over the clip's progress from 0 to 1.
    std::vector<Curve> curves;
    // Set when the track drives only one component.
    std::optional<int> axis;

    bool IsRelative() const { return kind >= Kind::Move && kind <= Kind::Squash; }
};

// A moment of a clip that calls a method, by name, on the components of the object that plays it.
struct ClipEvent
{
    float time = 0;
    std::string method;
    // Null when the method takes none.
    Json argument;
    // Called instead of a named method, for events added at run time.
    Callback callback;

    void Fire(SceneObject& receiver) const;
};

// Tracks and events over a length of time. docs/content.md describes how one is written.
class AnimationClip : public Asset
{
public:
    // Throws FormatError for anything it does not understand.
    void Read(const Json& source);

    // How far through its tracks the clip is, from 0 to 1, at an unwrapped time.
    float ProgressAt(float time, WrapMode mode) const;

    float length = 1;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

} // namespace engine
