#pragma once

#include "game/data/JsonDatabaseItems.h"

namespace glimmets
{

/// How an inventory item is named and pictured. Load `GetAssetPath` before asking for an icon; the caller owns the
/// icon, which is empty when there is nothing to show.
class VirtualItemData
{
public:
    static void Describe(Type<VirtualItemData>& type);

    const std::string& GetLocalizedName() const;
    std::string GetLocalizedAmount(int amount) const;

    bool HasTexture2D() const { return !texturePath.empty(); }
    bool Has3DIcon() const { return !templatePath.empty(); }
    const std::string& GetAssetPath() const { return Has3DIcon() ? templatePath : texturePath; }
    Handle<SceneObject> Get2DIcon() const;
    Handle<SceneObject> Get3DIcon() const;
    Handle<SceneObject> GetIcon() const { return Has3DIcon() ? Get3DIcon() : Get2DIcon(); }
    /// Prefers the 2D icon, unlike `GetIcon`.
    void AttachIconToParent(const Handle<Transform>& parent) const;

    std::string tag;
    std::string texturePath;
    std::string templatePath;

private:
    mutable std::string localizedName;
    mutable std::string localizedSingular;
};

/// The looks of the inventory items, by item id.
class VirtualItemDatabaseItem : public JsonDatabaseItem<std::vector<VirtualItemData>>
{
public:
    static constexpr const char* Texture2DTemplatePath = "UI_Reconstruction/Rewards/p_universalVirtualItemIcon";

    VirtualItemDatabaseItem() : JsonDatabaseItem(typeid(VirtualItemDatabaseItem)) {}

    /// Throws for an item that is not listed.
    const VirtualItemData& Get(const std::string& tag) const { return viDict.at(tag); }
    const VirtualItemData* TryGet(const std::string& tag) const { return viDict.Find(tag); }

private:
    Routine InitializeDerived() override;

    OrderedMap<std::string, VirtualItemData> viDict;
};

} // namespace glimmets
