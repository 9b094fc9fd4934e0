/*
 * Holds the server's minimum version beside the build's own and compares the two; until a minimum
 * is set, every build counts as valid.
 */
#include "game/net/version/VersionSettings.h"

#include "engine/core/Lifetime.h"

namespace glimmets::VersionSettings
{
namespace
{
engine::RunState<std::optional<GameVersion>> minimumVersion;
}

const GameVersion& MyVersion()
{
    static const GameVersion version;
    return version;
}

const std::optional<GameVersion>& MinimumVersion()
{
    return *minimumVersion;
}

void SetMinimumVersion(std::string_view text)
{
    *minimumVersion = GameVersion(text);
}

bool IsMyVersionValid()
{
    // An equal version passes too.
    return !MinimumVersion() || MyVersion().CompareTo(*MinimumVersion()) >= 0;
}

} // namespace glimmets::VersionSettings
