// Little-endian numbers and counted texts over a memory buffer.
#pragma once

#include "engine/io/Bytes.h"

namespace engine
{

class BinaryWriter
{
public:
    void WriteByte(std::uint8_t value) { buffer.push_back(value); }
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteBytes(ByteView bytes);
    // A 32-bit byte count, then the bytes.
    void WriteString(std::string_view text);

    const Bytes& Buffer() const { return buffer; }
    Bytes TakeBuffer() { return std::move(buffer); }

private:
    Bytes buffer;
};

// Reads a buffer that it does not own. A read past the end throws FormatError and uses up what was left, so a loop
// that runs until AtEnd always ends.
class BinaryReader
{
public:
    explicit BinaryReader(ByteView bytes) : rest(bytes) {}

    std::uint8_t ReadByte() { return ReadBytes(1)[0]; }
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    ByteView ReadBytes(std::size_t count);
    // A count below 1 gives the empty text.
    std::string ReadString();

    bool AtEnd() const { return rest.empty(); }
    std::size_t Remaining() const { return rest.size(); }

private:
    ByteView rest;
};

} // namespace engine
