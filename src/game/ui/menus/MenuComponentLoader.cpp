/*
 * Instantiates the listed pieces under the menu and remembers them by path. The list says what
 * should be there, while the map of loaded pieces says what is, and editing the list does not
 * touch pieces already made.
 */
#include "game/ui/menus/MenuComponentLoader.h"

#include "game/assets/VAMAPI.h"

namespace glimmets
{

REGISTER_TYPE(MenuComponentLoader, Component);

void MenuComponentLoader::Entry::Describe(Type<Entry>& type)
{
    type.Field("path", &Entry::path);
    type.Field("inUse", &Entry::inUse);
}

void MenuComponentLoader::Describe(Type<MenuComponentLoader>& type)
{
    type.Field("components", &MenuComponentLoader::components);
}

void MenuComponentLoader::Load()
{
    // Without this, paths already in the map would be passed over and the old pieces kept.
    Unload();
    for (const Entry& entry : components)
        if (entry.inUse)
            Load(entry.path);
}

void MenuComponentLoader::Load(const std::string& path)
{
    // One piece for each path: a repeated request, or a path listed twice, adds nothing.
    if (loadedComponents.contains(path))
        return;
    const Handle<SceneObject> piece = Instantiate(VAMAPI::GetAsset<SceneObject>(path), GetTransform());
    piece->GetTransform().SetLocalPosition(Vector3::zero);
    piece->GetTransform().SetLocalScale(Vector3::one);
    loadedComponents[path] = piece;
}

void MenuComponentLoader::Unload()
{
    for (const auto& [path, piece] : loadedComponents)
        Destroy(piece);
    loadedComponents.clear();
}

// Entries not in use do not count, so an empty list is loaded from the start.
bool MenuComponentLoader::IsLoaded() const
{
    return std::ranges::all_of(
        components, [this](const Entry& entry) { return !entry.inUse || loadedComponents.contains(entry.path); });
}

void MenuComponentLoader::SetLoadedComponentsActive(bool active)
{
    for (const auto& [path, piece] : loadedComponents)
        piece->SetActive(active);
}

void MenuComponentLoader::Add(std::string_view path)
{
    // The entry starts out of use, so Load() passes it by. A path already listed keeps its present
    // setting.
    if (!IsListed(path))
        components.push_back({std::string(path), false});
}

void MenuComponentLoader::Remove(int index)
{
    if (index < 0 || index >= std::ssize(components))
        throw OutOfRangeError(fmt::format("{} has no component {}", Name(), index));
    // Later entries move down by one, so indexes held by a caller must be worked out again.
    components.erase(components.begin() + index);
}

bool MenuComponentLoader::HasDefaultComponents() const
{
    // Being listed is enough here, whether or not the entry is in use.
    return std::ranges::all_of(DefaultComponents, [this](std::string_view path) { return IsListed(path); });
}

void MenuComponentLoader::AddDefaultComponents()
{
    for (const std::string_view path : DefaultComponents)
        Add(path);
}

bool MenuComponentLoader::IsDefault(std::string_view path)
{
    return std::ranges::count(DefaultComponents, path) > 0;
}

bool MenuComponentLoader::IsListed(std::string_view path) const
{
    return std::ranges::count(components, path, &Entry::path) > 0;
}

} // namespace glimmets
