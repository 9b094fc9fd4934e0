/*
 * Writes an incoming file under a partial name and moves it to its real name in Close(true), after
 * checking the stream at each step so that a failed write never gets that far.
 */
#include "game/assets/download/DownloadCacheFile.h"

#include "engine/io/Files.h"
#include "game/assets/download/DownloadCacheDirectory.h"

namespace glimmets
{

DownloadCacheFile::DownloadCacheFile(const std::string& fileName, bool isManifest)
{
    if (!IsPlainName(fileName))
        throw IoError(fmt::format("'{}' is not a plain file name", fileName));
    // Manifests stay out of the cache folder, which the start-up scan clears of unused files.
    filePath = (isManifest ? DownloadCacheDirectory::BasePath() : DownloadCacheDirectory::CachePath()) / fileName;
    Files::CreateFolder(filePath.parent_path());
    stream.open(PartialPathOf(filePath), std::ios::binary | std::ios::trunc);
    ExpectGood();
}

bool DownloadCacheFile::IsPlainName(std::string_view name)
{
    // Takes unsigned char because std::iscntrl is undefined for negative values.
    const auto isUnsafe = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); };
    return !name.empty() && name != "." && name.find("..") == name.npos && std::ranges::none_of(name, isUnsafe);
}

std::filesystem::path DownloadCacheFile::PartialPathOf(const std::filesystem::path& file)
{
    return file.string() + "." + DownloadCacheDirectory::InProgressExtension;
}

void DownloadCacheFile::Write(std::string_view bytes)
{
    // Flushed at once, so a full disk shows here and not at a later write.
    stream.write(bytes.data(), std::ssize(bytes)).flush();
    ExpectGood();
}

void DownloadCacheFile::Close(bool finished)
{
    stream.close();
    if (!finished)
        return;
    // Closing can still fail, and then the file must not move.
    ExpectGood();
    Files::Move(PartialPathOf(filePath), filePath);
}

void DownloadCacheFile::ExpectGood()
{
    if (!stream)
        throw IoError(fmt::format("Cannot write {}: {}", PartialPathOf(filePath).string(), std::strerror(errno)));
}

} // namespace glimmets
