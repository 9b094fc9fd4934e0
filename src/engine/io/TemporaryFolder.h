// A new, private folder among the system's temporary files, which goes with everything in it when this object does.
#pragma once

#include <filesystem>

namespace engine
{

class TemporaryFolder
{
public:
    // Throws IoError.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

private:
    std::filesystem::path path;
};

} // namespace engine
