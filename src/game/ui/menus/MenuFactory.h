// Makes a new instance of a menu from the template that its class was registered with (see REGISTER_MENU).
#pragma once

#include "game/foundation/SingletonBehavior.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

struct MenuFactoryEntry
{
    bool HasValidLoadOption() const { return !BundleName.empty(); }
    // Empty when the template is missing, or is in a bundle that has not been loaded.
    Handle<SceneObject> GetPrefab() const;
    std::string ToString() const { return fmt::format("Entry: {0}, {1}", TypeName, BundleName); }

    std::string TypeName;
    // The template's asset id.
    std::string BundleName;
    // Whether the template is built in, which content/packing.yaml decides.
    bool Embedded = false;
    // Set for a template that was made at run time.
    Handle<SceneObject> Prefab;
};

class MenuFactory : public SingletonBehavior<MenuFactory>
{
public:
    Handle<MenuBase> BuildMenu(const TypeInfo& type, const Handle<Transform>& parent = {}) const;
    template <class T>
    Handle<T> BuildMenu(const Handle<Transform>& parent = {}) const
    {
        return BuildMenu(TypeOf<T>(), parent).template As<T>();
    }

    // These throw KeyNotFoundError for a class that has no entry.
    const std::string& GetMenuPrefabPath(const TypeInfo& type) const { return EntryOf(type).BundleName; }
    bool IsMenuEmbedded(const TypeInfo& type) const { return EntryOf(type).Embedded; }

    // Gives a class a template that is no asset, as tests do.
    void SetTemplate(const TypeInfo& type, Handle<SceneObject> prefab);
    // By class name.
    const std::map<std::string, MenuFactoryEntry>& EntryDictionary() const { return entryDictionary; }

protected:
    void AwakeDerived() override;

private:
    const MenuFactoryEntry& EntryOf(const TypeInfo& type) const;

    std::map<std::string, MenuFactoryEntry> entryDictionary;
};

} // namespace glimmets
