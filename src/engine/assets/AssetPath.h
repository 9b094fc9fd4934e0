#pragma once

#include <string>
#include <string_view>

/// An asset's path is its place under content/, with "/" between folders. "Path#name" is a part of the asset at
/// "Path". An extension in an id is part of its name only.
namespace engine::AssetPath
{

/// The id without the extension of its file name, if it has one.
std::string WithoutExtension(std::string_view id);
/// "Path" for "Path#name".
std::string_view Main(std::string_view path);
/// What follows the last "/" or "#".
std::string_view Name(std::string_view path);
/// The form in which paths are compared: lower case, with no doubled, leading or closing slash.
std::string Key(std::string_view path);

} // namespace engine::AssetPath
