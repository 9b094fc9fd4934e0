#include "support/DataTest.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Resources.h"
#include "engine/io/Files.h"

namespace glimmets
{

std::optional<std::string> DataTest::PackedAsset(const std::string& id)
{
    const std::filesystem::path content = Resources::ContentFolder();
    for (const std::filesystem::path& file :
         {content / "android_bundles/database.bundle", content / Resources::fileName})
    {
        const Archive archive = Archive::Open(file);
        if (const auto found = archive.Find(id); !found.empty())
            return archive.Read(*found.front());
    }
    return std::nullopt;
}

std::optional<std::string> DataTest::PackedConfiguration(const std::string& name)
{
    for (const char* extension : {".xml", ".json"})
    {
        const std::filesystem::path file = Resources::ContentFolder() / "server/config" / (name + extension);
        if (std::filesystem::is_regular_file(file))
            return Files::ReadText(file);
    }
    return std::nullopt;
}

} // namespace glimmets
