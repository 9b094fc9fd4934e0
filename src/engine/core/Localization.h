// The table of the player's texts, by upper-case key. It fills itself from the current language's source at the
// first lookup, so it works from the first frame. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Localization
{
/// The text of a key; for a key that starts with "%", a random text of that group. An unknown key answers itself.
std::string Get(std::string_view key);
bool Exists(std::string_view key);

/// Adds a block of "key = text" lines, which ends at its first empty line. "//" starts a comment line, "\n" in a text
/// is a line break, and a key "%NAME" adds to the group NAME. The prefix goes in front of every key.
void AddTexts(std::string_view block, std::string_view prefix = {});

const std::string& Language();
/// Reads that language's source again at the next lookup; texts added by hand stay on top of it.
void SetLanguage(std::string language);
/// The asset id of a language's source.
std::string SourcePath(std::string_view language);

/// How a source, one block as for AddTexts, is read given its asset id; installed by the asset system.
using SourceReader = std::function<std::optional<std::string>(const std::string& path)>;
void SetSourceReader(SourceReader reader);
} // namespace engine::Localization
