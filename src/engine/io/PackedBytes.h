// The packed form of an asset, from which it decodes its contents again whenever it has let them go. It is kept in
// memory, or read again from where the asset was loaded, so that an asset from an archive holds no copy of it.
#pragma once

#include "engine/io/Bytes.h"

#include <functional>

namespace engine
{

class PackedBytes
{
public:
    /// Answers the bytes again each time, as they were when the asset was loaded.
    using Reader = std::function<std::string()>;

    PackedBytes() = default;
    /// Kept in memory.
    explicit PackedBytes(ByteView bytes) : bytes(bytes.begin(), bytes.end()) {}
    /// Read when used; the first `skip` bytes that the reader answers are not part of it.
    PackedBytes(Reader reader, std::size_t skip) : reader(std::move(reader)), skip(skip) {}

    bool Empty() const { return bytes.empty() && !reader; }
    /// Gives the bytes to `use`; throws what the reader throws.
    void Use(const std::function<void(ByteView)>& use) const;
    void Clear() { *this = {}; }

private:
    Bytes bytes;
    Reader reader;
    std::size_t skip = 0;
};

} // namespace engine
