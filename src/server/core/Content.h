#pragma once

#include "engine/core/Json.h"

namespace server
{

using engine::Json;

/// The packed files under server/, by their path below that folder. Parsed files are kept.
class Content
{
public:
    explicit Content(std::filesystem::path packedRoot);

    /// The packer's whole output, with the game's own resources and bundles.
    const std::filesystem::path& PackedRoot() const { return packedRoot; }

    bool Exists(const std::string& path) const;
    /// Throws when the file is missing, or the path leaves the folder.
    std::string Text(const std::string& path) const;
    const Json& Table(const std::string& path);
    /// The paths of all files under a folder, sorted.
    std::vector<std::string> List(const std::string& folder) const;
    /// The members of all the JSON objects under a folder as one object, so each feature can bring its own file.
    const Json& Merged(const std::string& folder);

    /// The backend configurations by id: config/<id>.<any extension>.
    const std::map<std::string, std::string>& Configs();

private:
    /// Absent for a path that would leave the folder.
    std::optional<std::filesystem::path> Locate(const std::string& path) const;

    std::filesystem::path packedRoot;
    std::map<std::string, Json> tables;
    std::optional<std::map<std::string, std::string>> configs;
};

} // namespace server
