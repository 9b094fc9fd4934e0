/*
 * Keeps results in files named by a digest of the calling code and its inputs, each led by a
 * checksum. Get tries the folders in order and falls back to making the result, which it then
 * writes to all of them. Read and write errors count as a miss, so they cost time but do not fail
 * a step.
 */
#include "packer/StepCache.h"

#include "engine/core/Errors.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"

#include <zlib.h>

namespace packer
{
namespace
{

using namespace engine;

constexpr size_t checksumLength = 8;

std::string Checksum(std::string_view bytes)
{
    // Padded with zeros to the eight characters that ReadResult cuts off: 1a2b becomes "00001a2b".
    return fmt::format("{:08x}", crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::optional<std::string> ReadResult(const std::filesystem::path& file)
try
{
    if (!Files::Exists(file))
        return std::nullopt;
    std::string bytes = Files::ReadText(file);
    // A file cut short of eight characters leaves no bytes, and its stump cannot equal the
    // full-length checksum of nothing, so it is a miss. A stored empty result still reads back as
    // a hit.
    const std::string checksum = bytes.substr(0, checksumLength);
    bytes.erase(0, checksumLength);
    return checksum == Checksum(bytes) ? std::optional(std::move(bytes)) : std::nullopt;
}
catch (const IoError&)
{
    return std::nullopt;
}

void WriteResult(const std::filesystem::path& file, const std::string& bytes)
try
{
    Files::WriteText(file, Checksum(bytes) + bytes);
}
catch (const IoError&)
{
    // The result is simply made again next time.
}

} // namespace

std::optional<std::filesystem::path> StepCache::UserFolder()
{
    // A variable that is set but empty counts as unset.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::filesystem::path(cache) / "glimmets/pack";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache/glimmets/pack";
    return std::nullopt;
}

std::string StepCache::Get(const std::string& codeFile, std::string_view inputs,
                           const std::function<std::string()>& make)
{
    const std::string name = Digest::Sha1(DigestOfCode(codeFile).append(inputs));
    for (const auto& folder : folders)
    {
        if (std::optional<std::string> result = ReadResult(folder / name))
            return std::move(*result);
    }
    // No lock is held here, so slow steps run side by side, and two threads with the same inputs
    // may both make the result. If `make` throws, nothing is stored.
    std::string result = make();
    for (const auto& folder : folders)
        WriteResult(folder / name, result);
    return result;
}

std::string StepCache::DigestOfCode(const std::string& codeFile)
{
    const std::scoped_lock lock(mutex);
    std::string& digest = codeDigests[codeFile];
    // Read once per run for each source file. When that file is not on this machine, the digest
    // covers its path, and changes to the code no longer change the key.
    if (digest.empty())
        digest = Digest::Sha1(Files::Exists(codeFile) ? Files::ReadText(codeFile) : codeFile);
    return digest;
}

} // namespace packer
