// The assets that are built into the game. They load at once, by path and type; the extension and the letter case of
// an id do not matter. A template is a SceneObject, and can also be asked for as one of its root's components.
#pragma once

#include "engine/core/Handle.h"

#include <filesystem>

namespace engine
{

class Archive;
class AssetStore;

template <class T>
ReferenceType ReferenceTo()
{
    return {typeid(T), std::is_base_of_v<Asset, T>,
            [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
}

namespace Resources
{

inline constexpr std::string_view fileName = "resources.pack";

/// The packer's output: the folder "content" beside the program, unless it is set. Setting it drops what is loaded.
std::filesystem::path ContentFolder();
void SetContentFolder(std::filesystem::path folder);
/// Serves another archive as if it were built in, ahead of the others, until the run is reset.
void Mount(Archive archive);
/// Drops the built-in resources and all that was mounted, with every asset made from them.
void UnmountAll();

bool Exists(std::string_view id);
std::map<std::string, std::pair<int, std::uint64_t>> Census();
/// The paths in a folder and below it.
std::vector<std::string> Paths(std::string_view folder);

Object* Load(std::string_view id, const ReferenceType& wanted);
std::vector<Object*> LoadAll(std::string_view id, const ReferenceType& wanted);
Object* Resolve(std::string_view id, const ReferenceType& wanted);

/// Empty when there is no such asset. Throws when it is there but cannot be made.
template <class T>
Handle<T> Load(std::string_view id)
{
    return dynamic_cast<T*>(Load(id, ReferenceTo<T>()));
}

/// The asset at the id, its parts, and everything in the folder of that name.
template <class T>
std::vector<Handle<T>> LoadAll(std::string_view id)
{
    std::vector<Handle<T>> assets;
    for (Object* object : LoadAll(id, ReferenceTo<T>()))
        assets.emplace_back(dynamic_cast<T*>(object));
    return assets;
}

/// Like `Load`, but also looks in the open bundles: this is how one asset finds another.
template <class T>
Handle<T> Resolve(std::string_view id)
{
    return dynamic_cast<T*>(Resolve(id, ReferenceTo<T>()));
}

/// For `AssetBundle`: lets references and scene loads reach a store for as long as it lives.
void AddBundle(std::weak_ptr<AssetStore> store);

} // namespace Resources
} // namespace engine
