/*
 * Creates a uniquely named temporary folder and deletes it, contents included, on destruction.
 */
#include "engine/io/TemporaryFolder.h"

#include "engine/core/Errors.h"

namespace engine
{

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "glimmets-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw IoError(fmt::format("Cannot make {}: {}", pattern, std::strerror(errno)));
    path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace engine
