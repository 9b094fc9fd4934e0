// A small content folder for a test to write, and the real packer to run on it.
#pragma once

#include "engine/io/Files.h"
#include "packer/Packer.h"

namespace engine
{

class ContentFolder
{
public:
    explicit ContentFolder(std::filesystem::path root) : root(std::move(root)) { Clear(); }

    void Write(const std::string& name, std::string_view text) const
    {
        Files::WriteText(root / "sources" / name, text);
    }
    void Clear() const
    {
        Files::Delete(root / "sources");
        Files::CreateFolder(root / "sources");
    }

    /// The faults, one a line.
    std::string Pack() const
    {
        const auto faults = packer::Pack({.content = root / "sources", .output = Output(), .caches = {root / "cache"}});
        return fmt::format("{}", fmt::join(faults, "\n"));
    }

    std::filesystem::path Output() const { return root / "packed"; }
    std::filesystem::path Release() const { return Output() / "release/android"; }

private:
    std::filesystem::path root;
};

} // namespace engine
