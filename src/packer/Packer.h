#pragma once

namespace packer
{

struct PackOptions
{
    std::filesystem::path content;
    std::filesystem::path output;
    /// Where slow steps keep their results.
    std::vector<std::filesystem::path> caches;
};

/// Packs the content into the output folder, touching only the files that change. Answers every fault found, each
/// with its file and line; with any, nothing is written. It uses the engine's objects, so it needs the main thread.
std::vector<std::string> Pack(const PackOptions& options);

} // namespace packer
