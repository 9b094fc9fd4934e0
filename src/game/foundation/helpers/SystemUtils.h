// A description of the machine, conversions of asset paths, and the clipboard.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glimmets
{
namespace SystemUtils
{
/// One line per item, for reports.
std::string Info();

/// "Assets/Resources/UI/Icon.png" becomes the built-in resource path "UI/Icon".
std::string ValidateResourcePath(std::string_view enginePath);
std::string EnginePathToSystemPath(std::string_view enginePath);
std::string SystemPathToEnginePath(std::string_view systemPath);
std::string GetEnginePath(std::string path, const std::vector<std::string>& subpaths);
} // namespace SystemUtils

namespace Clipboard
{
void CopyToClipboard(const std::string& str);
std::optional<std::string> PasteFromClipboard();
} // namespace Clipboard
} // namespace glimmets
