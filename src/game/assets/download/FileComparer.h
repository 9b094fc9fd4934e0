// Telling files apart: by their MD5 digest in lower-case hexadecimal, and then byte by byte.
#pragma once

#include "game/Prelude.h"

#include <fstream>

namespace glimmets
{

namespace GetCRC
{
// From the stream's position to its end.
std::string FromStream(std::istream& stream);
std::string FromFile(const std::filesystem::path& file);
// Throws an IoError that names the file when it cannot be opened for reading.
std::ifstream OpenStream(const std::filesystem::path& file);
} // namespace GetCRC

namespace FileComparer
{
struct File
{
    std::filesystem::path path;
    // Computed when it is not given.
    std::optional<std::string> hash;
};

// Opens both files before anything else, so that a file that is not there is told as such whatever the hashes.
// When they differ or cannot be read, `error` says why.
bool AreFilesIdentical(const File& first, const File& second, std::string& error);
} // namespace FileComparer

} // namespace glimmets
