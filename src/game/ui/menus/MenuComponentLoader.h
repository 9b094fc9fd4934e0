// Puts shared pieces, such as the back buttons, under a menu: afresh whenever the menu is made or leaves the cache.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class MenuComponentLoader : public Component
{
public:
    struct Entry
    {
        static void Describe(Type<Entry>& type);

        std::string path;
        bool inUse = true;
    };

    static constexpr std::array<std::string_view, 2> DefaultComponents = {
        "UI_Reconstruction/GlobalElements/p_button_Back", "UI_Reconstruction/GlobalElements/p_button_BackHUD"};

    static void Describe(Type<MenuComponentLoader>& type);

    void Load();
    // The template must be built in or loaded already.
    void Load(const std::string& path);
    void Unload();
    bool IsLoaded() const;
    void SetLoadedComponentsActive(bool active);
    const OrderedMap<std::string, Handle<SceneObject>>& LoadedComponents() const { return loadedComponents; }

    // Lists a path without putting it to use.
    void Add(std::string_view path);
    void Remove(int index);
    bool HasDefaultComponents() const;
    void AddDefaultComponents();
    static bool IsDefault(std::string_view path);

private:
    bool IsListed(std::string_view path) const;

    std::vector<Entry> components;
    OrderedMap<std::string, Handle<SceneObject>> loadedComponents;
};

} // namespace glimmets
