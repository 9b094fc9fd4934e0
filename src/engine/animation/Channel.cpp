/*
 * Mixes the weighted samples of animation tracks into one property of one object and writes the
 * result at most once per Apply. Create binds a channel to its property, and Serves tells whether
 * a further track belongs to it. Add then gathers sums and weights for each axis, which Apply
 * turns into values and clears. The resting values, the driven flags and the last value read back
 * survive from one Apply to the next, so that the animation can tell its own writes from those of
 * others.
 */
#include "engine/animation/Channel.h"

#include "engine/scene/Transform.h"

namespace engine
{
namespace
{

using Kind = Track::Kind;
using Values = Channel::Values;

// How the fields of one type are seen as numbers.
struct FieldAccess
{
    const std::type_info& type;
    Values (*read)(const Bound<FieldInfo>& field);
    void (*write)(const Bound<FieldInfo>& field, const Values& values);
};

// Whole types travel in the first number and are rounded on the way back, so 0.5 becomes true and
// 2.6 becomes 3; an int beyond 16777216 may lose precision as a float. Other types are copied byte
// by byte, so a type added to the table must be trivially copyable, consist of floats and fit into
// four of them.
template <class T>
FieldAccess AccessTo()
{
    constexpr bool isWhole = std::is_integral_v<T>;
    return {typeid(T),
            [](const Bound<FieldInfo>& field) {
                const T value = field->Get<T>(field.object);
                // Zeroed first, because a smaller type leaves the remaining numbers alone and
                // Apply compares all four.
                Values values{};
                if constexpr (isWhole)
                    values[0] = static_cast<float>(value);
                else
                    std::memcpy(values.data(), &value, sizeof value);
                return values;
            },
            [](const Bound<FieldInfo>& field, const Values& values) {
                T value{};
                if constexpr (isWhole)
                    value = static_cast<T>(std::lround(values[0]));
                else
                    std::memcpy(static_cast<void*>(&value), values.data(), sizeof value);
                field->Set(field.object, value);
            }};
}

const FieldAccess* FindAccess(const FieldInfo& field)
{
    static const FieldAccess table[] = {AccessTo<float>(),   AccessTo<Color>(),   AccessTo<Vector2>(),
                                        AccessTo<Vector3>(), AccessTo<Vector4>(), AccessTo<int>(),
                                        AccessTo<bool>()};
    // The type must match exactly. The result points into the static table and so stays valid.
    for (const FieldAccess& access : table)
        if (access.type == field.ops->type)
            return &access;
    return nullptr;
}

bool IsOfClass(const Component& component, const std::string& name)
{
    // Base classes count too, so a track may name a base of the component's class.
    for (const TypeInfo* type = &component.GetType(); type; type = type->Base())
        if (type->Name() == name)
            return true;
    return false;
}

std::pair<Component*, Bound<FieldInfo>> FindDrivenField(const SceneObject& object, const Track& track)
{
    // The first match in component order wins, and an empty class name matches any component. A
    // field of the right name but of a type that cannot be driven does not end the search.
    for (const auto& component : object.Components())
    {
        if (!track.componentClass.empty() && !IsOfClass(*component, track.componentClass))
            continue;
        if (const auto field = FindField(*component, track.field); field && Channel::CanDrive(*field.info))
            return {component.get(), field};
    }
    return {};
}

// Squashing is a way to write a stretch, so both share a channel.
Kind ChannelKind(const Track& track)
{
    return track.kind == Kind::Squash ? Kind::Stretch : track.kind;
}

float SampleAxis(const Track& track, size_t axis, float progress)
{
    // A single curve serves all axes. For a squash it gives the height, and the other axes get the
    // inverse root so that the volume stays the same: 4 gives 0.5 on x and z, and 0.5 * 4 * 0.5 =
    // 1. The floor of 0.01 keeps the root away from zero and limits the widening to 10.
    const float value = track.curves[track.curves.size() == 1 ? 0 : axis].Evaluate(progress);
    const bool keepsVolume = track.kind == Kind::Squash && axis != 1;
    return keepsVolume ? 1 / std::sqrt(std::max(value, 0.01f)) : value;
}

Values ToValues(Vector3 v)
{
    return {v.x, v.y, v.z, 0};
}

} // namespace

bool Channel::CanDrive(const FieldInfo& field)
{
    return FindAccess(field) != nullptr;
}

std::unique_ptr<Channel> Channel::Create(SceneObject& object, const Track& track)
{
    auto channel = std::make_unique<Channel>();
    channel->object = object;
    channel->kind = ChannelKind(track);
    channel->relative = track.IsRelative();
    // Position, scale and the active flag belong to the object itself, so only a field track can
    // fail to find its target.
    if (track.kind != Kind::Field)
        return channel;
    const auto [component, field] = FindDrivenField(object, track);
    channel->component = component;
    channel->field = field;
    return component ? std::move(channel) : nullptr;
}

bool Channel::Serves(const SceneObject& other, const Track& track) const
{
    if (object.Get() != &other || kind != ChannelKind(track))
        return false;
    if (kind != Kind::Field)
        return true;
    // The field is looked up again instead of comparing names, so tracks that name the class
    // differently still share a channel when they reach the same field. Two channels on one
    // property would each take the other's writes for a new resting value.
    const auto [otherComponent, otherField] = FindDrivenField(other, track);
    return component.Get() == otherComponent && field.info == otherField.info;
}

void Channel::Add(const Track& track, float progress, float weight)
{
    const auto first = static_cast<size_t>(track.axis.value_or(0));
    // A track with an axis feeds that one alone, several curves feed one axis each, and a single
    // curve feeds all four.
    const size_t end = track.axis ? first + 1 : track.curves.size() > 1 ? track.curves.size() : sums.size();
    for (size_t axis = first; axis < end; ++axis)
    {
        float value = SampleAxis(track, axis, progress);
        if (kind == Kind::Rotation || kind == Kind::Turn)
        {
            // Angles mix the short way round.
            const float soFar = weights[axis] > 0 ? sums[axis] / weights[axis] : 0;
            // With equal weights, 350 goes in as -10, and a following 10 stays 10, so the mean is
            // 0 and not 180.
            value = soFar + Math::DeltaAngle(soFar, value);
        }
        sums[axis] += value * weight;
        weights[axis] += weight;
    }
}

float Channel::Mix(size_t axis, bool restores) const
{
    // Neutral is what an axis without samples amounts to: the resting value if absolute, a factor
    // of 1 for a stretch, an offset of 0 otherwise.
    const float neutral = !relative ? rest[axis] : kind == Kind::Stretch ? 1 : 0;
    const float mean = weights[axis] > 0 ? sums[axis] / weights[axis] : neutral;
    // Relative and restoring channels fade by total weight: a stretch of 2 at weight 0.5 gives
    // 1.5, which turns a resting scale of 3 into 4.5. An absolute one without restoring takes the
    // mean in full, whatever the weight.
    const float value = relative || restores ? Math::Lerp(neutral, mean, weights[axis]) : mean;
    if (!relative)
        return value;
    return kind == Kind::Stretch ? rest[axis] * value : rest[axis] + value;
}

void Channel::Apply(bool restores)
{
    // A channel that was driven last time runs once more without samples, which is when it returns
    // to rest. After that it leaves the property alone.
    const bool isInUse = weights != Values{} || wasDriven != std::array<bool, 4>{};
    if (isInUse && object && (kind != Kind::Field || component))
    {
        const Values current = Read();
        // A rotation set by others can change all three angles at once, so any difference makes
        // all of them the new rest.
        const bool turnedByOthers = (kind == Kind::Turn || kind == Kind::Rotation) && current != written;
        Values next = current;
        for (size_t axis = 0; axis < next.size(); ++axis)
        {
            // A value that still equals the last read-back is the channel's own and must not
            // become the rest, or offsets would pile up. With rest 3 and offset 2, it reads 5 and
            // keeps 3; if someone sets 8, the rest becomes 8 and 10 is written.
            if (!written || turnedByOthers || current[axis] != (*written)[axis])
                rest[axis] = current[axis];
            const bool isDriven = weights[axis] > 0;
            // The exchange has to stay the first operand, since the flag must be updated even when
            // the second one is false.
            const bool returnsToRest = std::exchange(wasDriven[axis], isDriven) && (relative || restores);
            // Angles do not read back as they were written, so all three are always made anew.
            if (isDriven || returnsToRest || kind == Kind::Turn || kind == Kind::Rotation)
                next[axis] = Mix(axis, restores);
        }
        sums = weights = {};
        // Setters are not called when nothing changes.
        if (next != current)
            Write(next);
        // Read back rather than copied from next, because rounding and angle conversion can store
        // something else, which would look like a foreign write. The handle is tested again
        // because a setter may run code that destroys the object.
        if (object)
            written = Read();
    }
    // Samples are dropped also when nothing could be written, so the next Add starts from zero.
    sums = weights = {};
}

Values Channel::Read() const
{
    const Transform& transform = object->GetTransform();
    switch (kind)
    {
    case Kind::Position:
    case Kind::Move:
        return ToValues(transform.LocalPosition());
    case Kind::Rotation:
    case Kind::Turn:
        return ToValues(transform.LocalEulerAngles());
    case Kind::Active:
        return {object->ActiveSelf() ? 1.0f : 0.0f};
    case Kind::Field:
        // FindAccess cannot return null here, since Create accepts only fields that have an entry.
        return FindAccess(*field.info)->read(field);
    default:
        return ToValues(transform.LocalScale());
    }
}

void Channel::Write(const Values& values) const
{
    Transform& transform = object->GetTransform();
    const Vector3 vector{values[0], values[1], values[2]};
    // Offsets need no case of their own, as Mix has already added them to the resting value. The
    // fourth number matters only to fields.
    switch (kind)
    {
    case Kind::Position:
    case Kind::Move:
        return transform.SetLocalPosition(vector);
    case Kind::Rotation:
    case Kind::Turn:
        return transform.SetLocalEulerAngles(vector);
    case Kind::Active:
        return object->SetActive(values[0] >= 0.5f);
    case Kind::Field:
        return FindAccess(*field.info)->write(field, values);
    default:
        return transform.SetLocalScale(vector);
    }
}

} // namespace engine
