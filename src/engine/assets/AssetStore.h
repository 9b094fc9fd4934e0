#pragma once

#include "engine/assets/Archive.h"
#include "engine/core/Handle.h"
#include "engine/core/Json.h"

namespace engine
{

/// An archive and the assets made from it so far. Each is made once, on first use, and lives as long as the store.
class AssetStore
{
public:
    explicit AssetStore(Archive archive) : archive(std::move(archive)) {}

    /// The asset at an id that is, or for a template holds, the wanted type. Null when there is none.
    Object* Load(std::string_view id, const ReferenceType& wanted);
    /// The same for the asset, its parts and everything in the folder of that name.
    std::vector<Object*> LoadAll(std::string_view id, const ReferenceType& wanted);

    bool Contains(std::string_view id) const { return !archive.Find(id).empty(); }
    /// The paths in a folder and below it, without parts.
    std::vector<std::string> Paths(std::string_view folder) const;
    std::vector<std::string> ScenePaths() const;
    /// A scene is found by its path or by its name alone.
    std::optional<Json> ReadScene(std::string_view id) const;
    /// Per kind, how many assets are made and how many packed bytes they came from.
    std::map<std::string, std::pair<int, std::uint64_t>> Census() const;

private:
    struct Slot
    {
        Handle<Object> object;
        std::shared_ptr<Object> owner;
        bool isLoading = false;
    };

    Object* Load(const Archive::Entry& entry, const ReferenceType& wanted);
    void Make(const Archive::Entry& entry, Slot& slot);

    Archive archive;
    std::map<const Archive::Entry*, Slot> slots;
};

} // namespace engine
