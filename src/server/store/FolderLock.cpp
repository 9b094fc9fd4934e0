#include "server/store/FolderLock.h"

#include "engine/core/Errors.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace server
{

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    // A folder that cannot be made, as on a read-only disk, is the cause to name rather than the missing lock file.
    std::error_code making;
    std::filesystem::create_directories(folder, making);
    descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw engine::IoError(fmt::format("Cannot use the data folder {}: {}", folder.string(),
                                          making ? making.message() : std::strerror(errno)));
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        close(descriptor);
        throw engine::IoError(fmt::format(
            "Glimmets is already running on the data folder {}. Close it first, or choose another folder with --data.",
            folder.string()));
    }
}

FolderLock::~FolderLock()
{
    close(descriptor);
}

} // namespace server
