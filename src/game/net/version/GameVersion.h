#pragma once

#include <cstdint>
#include <string>

namespace glimmets
{

/// A version: three numbers and a revision.
struct GameVersion
{
    /// The running build's.
    GameVersion();
    /// Reads three or four dotted numbers, or throws.
    explicit GameVersion(std::string_view text);

    int CompareTo(const GameVersion& other) const { return (*this > other) - (*this < other); }
    auto operator<=>(const GameVersion&) const = default;
    /// All four numbers.
    std::string ToString() const;
    /// The first three.
    std::string GetStoreVersionString() const;

    uint16_t MajorVersion = 0;
    uint16_t MinorVersion = 0;
    uint16_t MaintenanceVersion = 0;
    uint32_t CurrentRevision = 0;
};

namespace Revision
{
inline constexpr uint32_t Default = 0;
/// The application's version code.
uint32_t Get();
} // namespace Revision

} // namespace glimmets
