/*
 * Copies numbers and texts between values and bytes as they lie in memory. Numbers pass through
 * the Write and Read templates, which rest on WriteBytes and ReadBytes, so the bounds of the whole
 * reader are checked in ReadBytes alone.
 */
#include "engine/io/Binary.h"

#include "engine/core/Errors.h"

#include <bit>

namespace engine
{
namespace
{

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

template <class Number>
void Write(BinaryWriter& writer, Number value)
{
    writer.WriteBytes(std::bit_cast<std::array<std::uint8_t, sizeof(Number)>>(value));
}

template <class Number>
Number Read(BinaryReader& reader)
{
    Number value;
    std::memcpy(&value, reader.ReadBytes(sizeof value).data(), sizeof value);
    return value;
}

} // namespace

void BinaryWriter::WriteInt32(std::int32_t value)
{
    Write(*this, value);
}

void BinaryWriter::WriteInt64(std::int64_t value)
{
    Write(*this, value);
}

void BinaryWriter::WriteBytes(ByteView bytes)
{
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::WriteString(std::string_view text)
{
    WriteInt32(static_cast<std::int32_t>(text.size()));
    WriteBytes(AsBytes(text));
}

std::int32_t BinaryReader::ReadInt32()
{
    return Read<std::int32_t>(*this);
}

std::int64_t BinaryReader::ReadInt64()
{
    return Read<std::int64_t>(*this);
}

ByteView BinaryReader::ReadBytes(std::size_t count)
{
    // Emptied before the check, so that a throw leaves nothing: a 4-byte number with 2 bytes left
    // fails, and AtEnd is then true.
    const ByteView available = std::exchange(rest, {});
    if (count > available.size())
        throw FormatError(fmt::format("The data ends early: {} bytes wanted, {} left", count, available.size()));
    rest = available.subspan(count);
    return available.first(count);
}

std::string BinaryReader::ReadString()
{
    // Without the clamp a count of -1 would convert to a huge size and throw instead of giving the
    // empty text.
    return std::string(AsText(ReadBytes(std::max(ReadInt32(), 0))));
}

} // namespace engine
