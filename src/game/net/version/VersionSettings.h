// The running build's version, and the oldest that the server accepts.
#pragma once

#include "game/net/version/GameVersion.h"

#include <optional>

namespace glimmets::VersionSettings
{

inline constexpr bool IsLocalVersion = false;
inline constexpr bool IsInternal = false;

const GameVersion& MyVersion();
/// Absent until the server has named one.
const std::optional<GameVersion>& MinimumVersion();
/// Throws when the text is no version.
void SetMinimumVersion(std::string_view text);
bool IsMyVersionValid();

} // namespace glimmets::VersionSettings
