/*
 * Compares two files in stages, from the cheapest check to the surest: digests, then lengths, then
 * the bytes themselves. AreFilesIdentical opens both streams once and passes them through
 * CompareHashes and CheckIfIdentical, which throw at the first difference; the catch turns that
 * into false and a message. Hashing and byte comparison share ReadBlock and the same streams, so a
 * stream that was hashed has to be rewound before its bytes are compared.
 */
#include "game/assets/download/FileComparer.h"

#include "engine/io/Digest.h"

namespace glimmets
{

namespace
{

constexpr std::streamsize blockSize = 51200;

// A short read at the end sets the fail and eof bits but not bad, so it is not an error: gcount
// trims the block, down to an empty string once nothing is left.
std::string ReadBlock(std::istream& stream)
{
    std::string block(blockSize, '\0');
    if (stream.read(block.data(), blockSize).bad())
        throw IoError(fmt::format("Read threw excepion: {}", std::strerror(errno)));
    block.resize(static_cast<size_t>(stream.gcount()));
    return block;
}

// A hash that is not given is taken from the file's stream, which then goes back to its start for the byte comparison.
std::string HashOf(const FileComparer::File& file, std::ifstream& stream)
{
    if (file.hash)
        return *file.hash;
    std::string hash = GetCRC::FromStream(stream.seekg(0));
    // Hashing ran into the end and left the fail bit set; seekg does nothing on a failed stream,
    // so the state is cleared first.
    stream.clear();
    stream.seekg(0);
    return hash;
}

void CompareHashes(const FileComparer::File& first, std::ifstream& a, const FileComparer::File& second,
                   std::ifstream& b)
{
    const std::string firstHash = HashOf(first, a);
    const std::string secondHash = HashOf(second, b);
    if (firstHash != secondHash)
        throw Error(fmt::format("Hash Mismatch: [{}] != [{}]", firstHash, secondHash));
}

void CheckIfIdentical(const std::filesystem::path& first, std::ifstream& a, const std::filesystem::path& second,
                      std::ifstream& b)
{
    if (file_size(first) != file_size(second))
        throw Error(fmt::format("Lengths do not match: {} != {}", file_size(first), file_size(second)));
    // Equal lengths keep the blocks of both files aligned. For 120000 bytes the reads give 51200,
    // 51200 and 17600, and the short third one ends the loop; for 102400 the third block is empty
    // on both sides.
    while (a)
    {
        const std::string block = ReadBlock(a);
        const std::string other = ReadBlock(b);
        if (block != other)
            throw Error(fmt::format("Files contents different at index: {}",
                                    std::ranges::mismatch(block, other).in1 - block.begin()));
    }
}

} // namespace

std::string GetCRC::FromStream(std::istream& stream)
{
    return Digest::Md5OfPieces([&stream] { return ReadBlock(stream); });
}

std::ifstream GetCRC::OpenStream(const std::filesystem::path& file)
{
    // Without binary mode some platforms translate line ends, and the digest and byte counts would
    // no longer be those of the file on disk.
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw IoError(fmt::format("Can't open \"{}\", Exception = {}", file.string(), std::strerror(errno)));
    return stream;
}

std::string GetCRC::FromFile(const std::filesystem::path& file)
{
    std::ifstream stream = OpenStream(file);
    return FromStream(stream);
}

bool FileComparer::AreFilesIdentical(const File& first, const File& second, std::string& error)
{
    try
    {
        error.clear();
        std::ifstream a = GetCRC::OpenStream(first.path);
        std::ifstream b = GetCRC::OpenStream(second.path);
        CompareHashes(first, a, second, b);
        CheckIfIdentical(first.path, a, second.path, b);
        return true;
    }
    catch (const Error& difference)
    {
        error = std::string("File Comparison failed: ") + difference.what();
        return false;
    }
}

} // namespace glimmets
