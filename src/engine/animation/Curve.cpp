/*
 * Reads curves from JSON, evaluates them and writes them back. ReadKeys brings the three written
 * forms, constant, list and map, to one list of keys, which ReadComponents splits into a curve per
 * component. Evaluate blends between the keys on either side of a time, shaped by the easing of
 * the later one. Names and easing functions are matched in both directions through one table.
 */
#include "engine/animation/Curve.h"

#include <charconv>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine
{
namespace
{

// NameOf finds an easing by its function's address, so a curve keeps its easing when written only
// if the function comes from this table. "step" stays at 0 until progress reaches 1, which holds
// the earlier key's value.
constexpr std::pair<std::string_view, Easing> easings[] = {
    {"linear", [](float t) { return t; }},
    {"step", [](float t) { return t < 1 ? 0.0f : 1.0f; }},
    {"in", [](float t) { return glm::quadraticEaseIn(t); }},
    {"out", [](float t) { return glm::quadraticEaseOut(t); }},
    {"inOut", [](float t) { return glm::sineEaseInOut(t); }},
    {"inCubic", [](float t) { return glm::cubicEaseIn(t); }},
    {"outCubic", [](float t) { return glm::cubicEaseOut(t); }},
    {"inBack", [](float t) { return glm::backEaseIn(t); }},
    {"outBack", [](float t) { return glm::backEaseOut(t); }},
    {"outElastic", [](float t) { return glm::elasticEaseOut(t); }},
    {"outBounce", [](float t) { return glm::bounceEaseOut(t); }},
};

std::string_view NameOf(Easing easing)
{
    const auto found = std::ranges::find(easings, easing, [](const auto& entry) { return entry.second; });
    // A null easing has no entry and is linear in Evaluate, so it gets that name.
    return found == std::end(easings) ? "linear" : found->first;
}

std::vector<float> ComponentsOf(const Json& value)
{
    if (value.IsBool())
        return {value.AsBool() ? 1.0f : 0.0f};
    if (value.IsArray())
        return FromJson<std::vector<float>>(value);
    if (!value.IsString())
        return {value.AsFloat()};
    // A string is read as a colour and yields four numbers, alpha included.
    const auto color = FromJson<Color>(value);
    return {color.r, color.g, color.b, color.a};
}

struct WrittenKey
{
    float time;
    std::vector<float> components;
    Easing easing;
};

std::vector<WrittenKey> ReadKeys(const Json& source, Easing defaultEasing)
{
    std::vector<WrittenKey> keys;
    const auto add = [&](float time, const Json& value, std::string_view easing) {
        // Flags step even if the key names another easing, as there is nothing between off and on.
        const std::string_view name = value.IsBool() ? "step" : easing;
        keys.push_back({time, ComponentsOf(value), name.empty() ? defaultEasing : FindEasing(name)});
    };
    // Map keys carry their own times, while a list is spread by index: three values land on 0, 0.5
    // and 1. The divisor is at least 1, so a single value lands on 0 without dividing by zero.
    if (source.IsObject())
        for (const auto& [key, value] : source.AsObject())
        {
            const auto [time, easing] = SplitFirstWord(key);
            add(ParseKeyTime(time), value, easing);
        }
    else if (source.IsArray())
        for (const Json& value : source.AsArray())
            add(static_cast<float>(keys.size()) / static_cast<float>(std::max<size_t>(source.Size() - 1, 1)), value,
                "");
    else
        add(0, source, "");
    return keys;
}

} // namespace

Easing FindEasing(std::string_view name)
{
    for (const auto& [known, easing] : easings)
        if (known == name)
            return easing;
    throw FormatError(fmt::format("There is no easing '{}'", name));
}

float ParseKeyTime(std::string_view text)
{
    float time = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
    // The whole text must be consumed, so "0.5s" fails, as does an empty one. The range test is
    // negated as a whole to reject NaN too, for which both comparisons are false.
    if (error != std::errc() || end != text.data() + text.size() || !(time >= 0 && time <= 1))
        throw FormatError(fmt::format("'{}' is not a time from 0 to 1", text));
    return time;
}

std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text)
{
    const size_t space = text.find(' ');
    if (space == text.npos)
        return {text, {}};
    // Both halves are views into the caller's text and must not outlive it.
    return {text.substr(0, space), text.substr(space + 1)};
}

Curve::Curve(std::vector<Key> unordered) : keys(std::move(unordered))
{
    // A stable sort keeps keys of equal time in the order given, which allows jumps: with values 1
    // and 3 both at 0.5, the curve arrives at 1 and goes on from 3.
    std::ranges::stable_sort(keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // This is the first key strictly later than the time, so a time right on a key yields that
    // key's value, and the two times passed to InverseLerp below differ.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end())
        return previous.value;
    const float progress = Math::InverseLerp(previous.time, next->time, time);
    // Unclamped because some easings overshoot: from 10 to 20, a progress of 1.1 has to give 21.
    return Math::LerpUnclamped(previous.value, next->value, next->easing ? next->easing(progress) : progress);
}

std::vector<Curve> Curve::ReadComponents(const Json& source, Easing defaultEasing)
{
    const std::vector<WrittenKey> written = ReadKeys(source, defaultEasing);
    size_t width = 0;
    for (const WrittenKey& key : written)
        width = std::max(width, key.components.size());
    // An empty list or map ends here too, with a width of 0, so callers get at least one curve.
    if (width < 1 || width > 4)
        throw FormatError("A curve needs keys of one to four numbers");

    std::vector<Curve> curves;
    for (size_t axis = 0; axis < width; ++axis)
    {
        std::vector<Key> keys;
        for (const WrittenKey& key : written)
        {
            // A single number stands for all components: {"0": 1, "1": [2, 3, 4]} gives three
            // curves that start at 1 and end at 2, 3 and 4.
            if (key.components.size() != width && key.components.size() != 1)
                throw FormatError("The keys of a curve differ in size");
            keys.push_back({key.time, key.components[key.components.size() == 1 ? 0 : axis], key.easing});
        }
        curves.emplace_back(std::move(keys));
    }
    return curves;
}

void Codec<Curve>::Read(const Json& json, Curve& value, ReadContext&)
{
    // Null gives a curve without keys, which evaluates to 0. Of a value with several components,
    // the first is kept.
    value = json.IsNull() ? Curve() : Curve::ReadComponents(json).front();
}

Json Codec<Curve>::Write(const Curve& value)
{
    Json json;
    // Writes the "time easing" form that ReadKeys splits again. A null easing comes back as the
    // linear function, which evaluates the same.
    for (const Curve::Key& key : value.Keys())
        json[fmt::format("{} {}", key.time, NameOf(key.easing))] = key.value;
    return json;
}

} // namespace engine
