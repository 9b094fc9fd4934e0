/*
 * Opens the packed archives once, at construction, and then looks assets up by id; Xml builds on
 * Text and turns an absent asset into an IoError.
 */
#include "server/assets/PackedAssets.h"

#include "engine/assets/Resources.h"
#include "engine/core/Errors.h"

namespace server
{

PackedAssets::PackedAssets(const std::filesystem::path& packedRoot)
{
    // This archive goes in first and Text stops at the first hit, so it wins over a bundle with
    // the same id.
    archives.push_back(engine::Archive::Open(packedRoot / engine::Resources::fileName));
    // "a.bundle.v7" has the stem "a.bundle" and passes the test; "BundleManifest.bundle" does not.
    for (const auto& file : std::filesystem::directory_iterator(packedRoot / "release/android"))
    {
        // "<name>.bundle.v<version>"
        if (file.path().stem().extension() == ".bundle")
            archives.push_back(engine::Archive::Open(file.path()));
    }
}

std::optional<std::string> PackedAssets::Text(const std::string& id) const
{
    for (const engine::Archive& archive : archives)
    {
        if (const auto found = archive.Find(id); !found.empty())
            return archive.Read(*found.front());
    }
    return std::nullopt;
}

engine::XmlNode PackedAssets::Xml(const std::string& id) const
{
    const std::optional<std::string> text = Text(id);
    if (!text)
        throw engine::IoError("The packed content has no " + id);
    return engine::XmlDocument::Parse(*text, id).Root();
}

} // namespace server
