/*
 * Numbers layers in the order in which their names are first asked for, and converts masks to and
 * from JSON by those names. Names are only appended, under a mutex, so a number keeps its name
 * once given.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Lifetime.h"

namespace engine
{
namespace
{

struct LayerNames
{
    std::mutex mutex;
    std::vector<std::string> names{"Default"};
};

} // namespace

int Layers::NameToLayer(std::string_view name)
{
    auto& [mutex, names] = Immortal<LayerNames>();
    const std::scoped_lock lock(mutex);
    const auto layer = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    // An unknown name gets the index one past the end, so this is reached only when all 32 places
    // are taken; known names still resolve then.
    if (layer == count)
        throw OutOfRangeError(fmt::format("There is no room for the layer '{}'", name));
    if (layer == std::ssize(names))
        names.emplace_back(name);
    return layer;
}

std::string Layers::LayerToName(int layer)
{
    auto& [mutex, names] = Immortal<LayerNames>();
    const std::scoped_lock lock(mutex);
    // Returns a copy made under the lock, since a later emplace_back may move the strings.
    return layer >= 0 && layer < std::ssize(names) ? names[static_cast<size_t>(layer)] : "";
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (const std::string_view name : names)
        mask |= OfLayer(Layers::NameToLayer(name));
    return mask;
}

void Codec<LayerMask>::Read(const Json& json, LayerMask& value, ReadContext&)
{
    if (json.IsString())
    {
        value = json.AsString() == "Everything" ? LayerMask::everything : LayerMask::Of({json.AsString()});
        return;
    }
    value = LayerMask::none;
    for (const Json& name : detail::ElementsOf(json))
        value |= LayerMask::Of({name.AsString()});
}

Json Codec<LayerMask>::Write(const LayerMask& value)
{
    if (value == LayerMask::everything)
        return "Everything";
    // A set bit whose layer has no name yet is left out: with only "Default" known, bits 0b101 are
    // written as ["Default"].
    Json names = Json::Array{};
    for (int layer = 0; layer < Layers::count; ++layer)
        if (std::string name = Layers::LayerToName(layer); value.Contains(layer) && !name.empty())
            names.Append(std::move(name));
    return names;
}

} // namespace engine
