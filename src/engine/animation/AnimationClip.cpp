/*
 * Reads clips from JSON, fires their events and turns a time into progress through the tracks. In
 * Read, the keys "length", "wrap", "ease" and "amount" are settings of the whole clip, "events"
 * holds calls by time, and other keys name the objects to drive, "self" being the player itself.
 * The asset loader for "clip" goes through the same Read.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine
{
namespace
{

constexpr std::pair<std::string_view, Track::Kind> builtInProperties[] = {
    {"position", Track::Kind::Position}, {"rotation", Track::Kind::Rotation}, {"scale", Track::Kind::Scale},
    {"move", Track::Kind::Move},         {"turn", Track::Kind::Turn},         {"stretch", Track::Kind::Stretch},
    {"squash", Track::Kind::Squash},     {"active", Track::Kind::Active},
};

// Removes a closing ".x" or ".a" and answers which component it names.
std::optional<int> TakeAxis(std::string& property)
{
    if (property.size() < 3 || property[property.size() - 2] != '.')
        return std::nullopt;
    // Both spellings share the numbers 0 to 3: "position.y" gives 1 and leaves "position", and
    // "color.g" is found at 5, which also gives 1.
    const size_t index = std::string_view("xyzwrgba").find(property.back());
    if (index == std::string_view::npos)
        return std::nullopt;
    property.resize(property.size() - 2);
    return static_cast<int>(index % 4);
}

// Scales how far a relative track strays from the resting placement.
void Exaggerate(Track& track, float amount)
{
    // Neutral is the value that changes nothing, 1 for a factor and 0 for an offset. With an
    // amount of 2 a stretch of 1.2 becomes 1.4, and with 0.5 a move of 10 becomes 5.
    const float neutral = track.kind == Track::Kind::Stretch || track.kind == Track::Kind::Squash ? 1 : 0;
    for (Curve& curve : track.curves)
    {
        std::vector<Curve::Key> keys = curve.Keys();
        for (Curve::Key& key : keys)
            key.value = Math::LerpUnclamped(neutral, key.value, amount);
        curve = Curve(std::move(keys));
    }
}

Track ReadTrack(std::string target, std::string property, const Json& keys, const Json& clip)
{
    Track track;
    track.target = std::move(target);
    track.curves = Curve::ReadComponents(keys, FindEasing(clip.ValueOr("ease", "linear").AsString()));
    // Shortens `property`, so it must come before the name is compared and split below.
    track.axis = TakeAxis(property);
    if (track.axis && track.curves.size() > 1)
        throw FormatError(fmt::format("One axis of '{}' takes plain numbers", property));

    for (const auto& [name, kind] : builtInProperties)
        if (name == property)
            track.kind = kind;
    // Field is the default kind, so it is still set when no built-in name matched.
    if (track.kind == Track::Kind::Field)
    {
        const size_t dot = property.find('.');
        track.componentClass = dot == property.npos ? "" : property.substr(0, dot);
        // Without a dot, npos + 1 wraps round to 0 and the whole property is the field's name.
        // "Light.intensity" gives the class "Light" and the field "intensity".
        track.field = property.substr(dot + 1);
    }
    if (track.IsRelative())
        Exaggerate(track, clip.ValueOr("amount", 1).AsFloat());
    return track;
}

// `call` is "Method" or "Method argument".
ClipEvent ReadEvent(float time, const std::string& call)
{
    const auto [method, argument] = SplitFirstWord(call);
    ClipEvent event;
    event.time = time;
    event.method = method;
    // Numbers and booleans become JSON values and other text stays a string, so "Show 3" passes a
    // number and "Show Popup" a string. Without an argument it remains null.
    const bool isNumber = !argument.empty() && argument.find_first_not_of("-.0123456789") == argument.npos;
    if (isNumber || argument == "true" || argument == "false")
        event.argument = Json::Parse(argument);
    else if (!argument.empty())
        event.argument = argument;
    return event;
}

std::shared_ptr<AnimationClip> Load(const AssetData& data)
{
    auto asset = std::make_shared<AnimationClip>();
    asset->Read(data.AsJson());
    return asset;
}

const AssetLoader<AnimationClip> loader{"clip", Load};

} // namespace

void ClipEvent::Fire(SceneObject& receiver) const
{
    // An event without a method name is one added at run time with a callback.
    if (method.empty())
        Guarded(callback);
    else if (!receiver.SendMessage(method, argument.IsNull() ? std::any() : std::any(argument)))
        Log::Warning(fmt::format("Nothing on {} takes the clip event '{}'", receiver.Path(), method));
}

void AnimationClip::Read(const Json& source)
{
    length = source.ValueOr("length", 1).AsFloat();
    // Written as a negation so that NaN is refused too.
    if (!(length >= 0))
        throw FormatError("A clip's length cannot be negative");
    wrapMode = FromJson<WrapMode>(source.ValueOr("wrap", "Once"));
    // Reading into a clip that was filled before replaces its content.
    tracks.clear();
    events.clear();
    for (const auto& [key, value] : source.AsObject())
    {
        if (key == "length" || key == "wrap" || key == "ease" || key == "amount")
            continue;
        if (!value.IsObject())
            throw FormatError(fmt::format("A clip has no setting '{}'", key));
        for (const auto& [name, content] : value.AsObject())
        {
            if (key != "events")
                tracks.push_back(ReadTrack(key == "self" ? "" : key, name, content, source));
            else
                for (const Json& call : content.IsArray() ? content.AsArray() : Json::Array{content})
                    events.push_back(ReadEvent(ParseKeyTime(name) * length, call.AsString()));
        }
    }
}

float AnimationClip::ProgressAt(float time, WrapMode mode) const
{
    // A clip without length shows its end, and nothing is divided by zero.
    if (length <= 0)
        return 1;
    if (mode == WrapMode::Loop)
        return Math::Repeat(time / length, 1);
    // At 2.5 seconds in a clip of 2, Loop gives 0.25, PingPong 0.75 on its way back, and the other
    // modes 1.
    return mode == WrapMode::PingPong ? Math::PingPong(time / length, 1) : Math::Clamp01(time / length);
}

} // namespace engine
