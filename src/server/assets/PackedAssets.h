#pragma once

#include "engine/assets/Archive.h"
#include "engine/io/Xml.h"
#include "server/core/Context.h"

namespace server
{

/// The game's own data files, so that the server judges by the very tables that the player is shown. Reached with
/// `context.State<PackedAssets>()`.
class PackedAssets
{
public:
    explicit PackedAssets(const std::filesystem::path& packedRoot);
    explicit PackedAssets(Context& context) : PackedAssets(context.content.PackedRoot()) {}

    std::optional<std::string> Text(const std::string& id) const;
    /// The root element of the asset with that id. Throws when there is none.
    engine::XmlNode Xml(const std::string& id) const;

private:
    std::vector<engine::Archive> archives;
};

} // namespace server
