/*
 * Finds the packed text of an asset or a configuration by name, and answers with nothing when
 * there is none.
 */
#include "support/DataTest.h"

#include "engine/assets/Resources.h"
#include "engine/io/Files.h"
#include "server/assets/PackedAssets.h"

namespace glimmets
{

std::optional<std::string> DataTest::PackedAsset(const std::string& id)
{
    // Opened at the first request and then shared by all later tests in the process.
    static const server::PackedAssets packed(Resources::ContentFolder());
    return packed.Text(id);
}

std::optional<std::string> DataTest::PackedConfiguration(const std::string& name)
{
    // The order matters: when both files exist, the XML one wins.
    for (const char* extension : {".xml", ".json"})
    {
        const std::filesystem::path file = Resources::ContentFolder() / "server/config" / (name + extension);
        if (std::filesystem::is_regular_file(file))
            return Files::ReadText(file);
    }
    return std::nullopt;
}

} // namespace glimmets
