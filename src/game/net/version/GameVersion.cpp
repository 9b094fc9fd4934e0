/*
 * Reads dotted version text into its numbers and writes them out again, with or without the
 * revision. The running build's version goes through the same parser, as the platform's version
 * name with the version code appended.
 */
#include "game/net/version/GameVersion.h"

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "engine/platform/Platform.h"
#include "game/Prelude.h"

namespace glimmets
{
namespace
{

template <class Number>
Number ParsePart(const std::string& part)
{
    // Parsed in 64 bits and checked before narrowing: 70000 as a `uint16_t` part throws instead of
    // wrapping to 4464.
    const int64_t number = ParseLong(part);
    if (!std::in_range<Number>(number))
        throw OutOfRangeError(fmt::format("{} is out of range for a version number", number));
    return static_cast<Number>(number);
}

} // namespace

GameVersion::GameVersion() : GameVersion(fmt::format("{}.{}", Platform::VersionName(), Revision::Get())) {}

GameVersion::GameVersion(std::string_view text)
{
    const std::vector<std::string> parts = Strings::Split(text, '.');
    if (parts.size() < 3)
        throw FormatError(fmt::format("The version '{}' has fewer than three numbers", text));
    MajorVersion = ParsePart<uint16_t>(parts[0]);
    MinorVersion = ParsePart<uint16_t>(parts[1]);
    MaintenanceVersion = ParsePart<uint16_t>(parts[2]);
    // "1.2.3" gets the default revision, 0; parts after the fourth are ignored.
    CurrentRevision = parts.size() > 3 ? ParsePart<uint32_t>(parts[3]) : Revision::Default;
}

std::string GameVersion::ToString() const
{
    return Format("{0}.{1}.{2}.{3}", MajorVersion, MinorVersion, MaintenanceVersion, CurrentRevision);
}

std::string GameVersion::GetStoreVersionString() const
{
    return Format("{0}.{1}.{2}", MajorVersion, MinorVersion, MaintenanceVersion);
}

uint32_t Revision::Get()
{
    return static_cast<uint32_t>(Platform::VersionCode());
}

} // namespace glimmets
