/*
 * Collects menu templates as their classes register, then builds menus from them on request.
 * RegisterMenuTemplate fills a list that AwakeDerived copies into a dictionary keyed by class
 * name. BuildMenu finds the entry there, gets its template and instantiates it.
 */
#include "game/ui/menus/MenuFactory.h"

#include "game/assets/VAMAPI.h"

namespace glimmets
{

namespace
{

struct RegisteredMenus
{
    std::vector<MenuFactoryEntry> EntryList;
};

} // namespace

bool RegisterMenuTemplate(const TypeInfo& type, std::string assetId)
{
    // This runs while static variables are being initialised, before there is a factory to take
    // the entry.
    Immortal<RegisteredMenus>().EntryList.push_back({type.Name(), std::move(assetId)});
    return true;
}

Handle<SceneObject> MenuFactoryEntry::GetPrefab() const
{
    // A load that throws leaves this value in place, which is null unless SetTemplate gave one.
    Handle<SceneObject> prefab = Prefab;
    if (HasValidLoadOption())
        Guarded([&] {
            prefab = Embedded ? Resources::Load<SceneObject>(BundleName) : VAMAPI::GetAsset<SceneObject>(BundleName);
        });
    return prefab;
}

REGISTER_TYPE(MenuFactory, Component);

void MenuFactory::AwakeDerived()
{
    KeepAcrossScenes(GetObject());
    for (MenuFactoryEntry entry : Immortal<RegisteredMenus>().EntryList)
    {
        entry.Embedded = Resources::Exists(entry.BundleName);
        // For a name registered twice, emplace keeps the first entry.
        entryDictionary.emplace(entry.TypeName, entry);
    }
}

void MenuFactory::SetTemplate(const TypeInfo& type, Handle<SceneObject> prefab)
{
    // With no BundleName there is nothing to load, so GetPrefab answers this template directly.
    entryDictionary[type.Name()] = {.TypeName = type.Name(), .Embedded = true, .Prefab = prefab};
}

const MenuFactoryEntry& MenuFactory::EntryOf(const TypeInfo& type) const
{
    const auto found = entryDictionary.find(type.Name());
    if (found == entryDictionary.end())
        throw KeyNotFoundError("Menu type of " + type.Name() + " could not be found in the MenuFactory");
    return found->second;
}

Handle<MenuBase> MenuFactory::BuildMenu(const TypeInfo& type, const Handle<Transform>& parent) const
{
    const MenuFactoryEntry& entry = EntryOf(type);
    const Handle<SceneObject> prefab = entry.GetPrefab();
    if (!prefab)
    {
        Log::Warning("Slow method of loading game object");
        throw NotSupportedError("Unimplemented: no template for " + entry.ToString());
    }
    const auto menus = prefab->GetComponents<MenuBase>();
    // Found on the template first, so that a missing component throws before anything is
    // instantiated.
    const auto wanted = std::ranges::find(menus, &type, [](const Handle<MenuBase>& menu) { return &menu->GetType(); });
    if (wanted == menus.end())
        throw InvalidCastError("The template lacks its menu component. " + entry.ToString());

    const Handle<SceneObject> instance = Instantiate(prefab, parent);
    if (parent)
        instance->GetTransform().ResetLocal();
    // The instance has its components in the template's order, so the position carries over: a
    // menu second on the template is at index 1 here too.
    return instance->GetComponents<MenuBase>().at(static_cast<size_t>(wanted - menus.begin()));
}

} // namespace glimmets
