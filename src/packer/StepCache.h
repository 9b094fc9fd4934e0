#pragma once

namespace packer
{

/// The results of slow steps on disk, by a digest of what they were made from. It outlives build folders, and a
/// cache that cannot be written or is damaged only costs time. Any thread may use it.
class StepCache
{
public:
    /// Reads from the first folder that has a result, and writes to all.
    explicit StepCache(std::vector<std::filesystem::path> folders) : folders(std::move(folders)) {}

    /// glimmets/pack in the user's cache folder, when there is one.
    static std::optional<std::filesystem::path> UserFolder();

    std::string Get(const std::string& codeFile, std::string_view inputs, const std::function<std::string()>& make);

private:
    std::string DigestOfCode(const std::string& codeFile);

    std::vector<std::filesystem::path> folders;
    std::mutex mutex;
    std::map<std::string, std::string> codeDigests;
};

} // namespace packer
