#include "game/assets/download/FileComparer.h"

#include "engine/io/Digest.h"

#include <fstream>

namespace glimmets
{

namespace
{

constexpr std::streamsize blockSize = 51200;

std::ifstream OpenStream(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw IoError(fmt::format("Can't open \"{}\", Exception = {}", file.string(), std::strerror(errno)));
    return stream;
}

std::string ReadBlock(std::istream& stream)
{
    std::string block(blockSize, '\0');
    if (stream.read(block.data(), blockSize).bad())
        throw IoError(fmt::format("Read threw excepion: {}", std::strerror(errno)));
    block.resize(static_cast<size_t>(stream.gcount()));
    return block;
}

void CompareHashes(const FileComparer::File& first, const FileComparer::File& second)
{
    const std::string a = first.hash ? *first.hash : GetCRC::FromFile(first.path);
    const std::string b = second.hash ? *second.hash : GetCRC::FromFile(second.path);
    if (a != b)
        throw Error(fmt::format("Hash Mismatch: [{}] != [{}]", a, b));
}

void CheckIfIdentical(const std::filesystem::path& first, const std::filesystem::path& second)
{
    std::ifstream a = OpenStream(first);
    std::ifstream b = OpenStream(second);
    if (file_size(first) != file_size(second))
        throw Error(fmt::format("Lengths do not match: {} != {}", file_size(first), file_size(second)));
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
        CompareHashes(first, second);
        CheckIfIdentical(first.path, second.path);
        return true;
    }
    catch (const Error& difference)
    {
        error = std::string("File Comparison failed: ") + difference.what();
        return false;
    }
}

} // namespace glimmets
