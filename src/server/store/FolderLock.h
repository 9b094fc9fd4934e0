#pragma once

namespace server
{

/// Claims a data folder for this process, creating it when needed. The system frees the claim when the process
/// ends, however it ends.
class FolderLock
{
public:
    /// Throws, with a message fit for the player, when the folder is in use.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

} // namespace server
