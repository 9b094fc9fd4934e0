// A file on its way into the cache. It bears an added extension until it is complete. Every failure is an IoError.
#pragma once

#include "game/Prelude.h"

#include <fstream>

namespace glimmets
{

class DownloadCacheFile
{
public:
    // Starts empty, also over an unfinished file. The name comes from outside, so only a plain one is accepted.
    DownloadCacheFile(const std::string& fileName, bool isManifest);

    // No folders, no "..", no control characters.
    static bool IsPlainName(std::string_view name);
    static std::filesystem::path PartialPathOf(const std::filesystem::path& file);

    const std::filesystem::path& FilePath() const { return filePath; }
    void Write(std::string_view bytes);
    // A finished file moves to its own name; an unfinished one stays as it is.
    void Close(bool finished);

private:
    void ExpectGood();

    std::filesystem::path filePath;
    std::ofstream stream;
};

} // namespace glimmets
