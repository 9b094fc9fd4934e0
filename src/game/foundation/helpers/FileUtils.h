// Listing, searching and copying files. Failures are IoErrors.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glimmets
{
namespace FileUtils
{
/// The names, without extension, of the files in a folder beside the program. An empty `ext` takes every kind.
std::vector<std::string> GetFilenamesInFolder(const std::string& assetRelativePath, std::string_view ext);
/// The same through all subfolders, as paths relative to that folder.
std::vector<std::string> GetFilenamesInSubFolders(const std::string& assetRelativePath, std::string_view ext);
/// Whether one of the file's lines holds the text.
bool DoesTextFileContainString(const std::filesystem::path& filePath, std::string_view str);
} // namespace FileUtils

namespace FileUtil
{
/// Whether folder `a` is folder `b` or lies below it.
bool IsContainedBy(const std::filesystem::path& a, const std::filesystem::path& b);
/// Copies everything below `source`, replacing files that exist.
void CopyDirectoryContents(const std::filesystem::path& source, const std::filesystem::path& destination);
} // namespace FileUtil
} // namespace glimmets
