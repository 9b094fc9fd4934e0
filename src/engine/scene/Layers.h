// Named layers, which cameras and physics select by mask. A name gets its number when it is first used.
#pragma once

#include "engine/core/Codec.h"

namespace engine
{

namespace Layers
{
inline constexpr int count = 32;
inline constexpr int defaultLayer = 0;

// Throws when more than 32 names are in use.
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
} // namespace Layers

// Authored as a list of layer names, or "Everything".
struct LayerMask
{
    std::uint32_t bits = 0;

    static const LayerMask none, everything;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask OfLayer(int layer) { return {1u << layer}; }
    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask& operator|=(LayerMask other) { return *this = *this | other; }
    constexpr LayerMask& operator&=(LayerMask other) { return *this = *this & other; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask LayerMask::none{0}, LayerMask::everything{~0u};

DECLARE_CODEC(LayerMask);

} // namespace engine
