/*
 * Files the item records by tag and supplies each item's texts and icons. An icon is instantiated
 * from its asset, and the handle stays empty when the asset cannot be had, so callers have to
 * check it. Names and singular texts are looked up at first use and then kept in the item.
 */
#include "game/profile/tables/VirtualItemDatabaseItem.h"

#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "game/assets/VAMAPI.h"
#include "game/foundation/LocalizeUtils.h"

namespace glimmets
{

namespace
{

Handle<SceneObject> InstantiateIfLoaded(const std::string& templatePath)
{
    const Handle<SceneObject> original = VAMAPI::GetAsset<SceneObject>(templatePath);
    return original ? Instantiate(original) : nullptr;
}

} // namespace

REGISTER_DATABASE_ITEM(VirtualItemDatabaseItem, "Data/Database/Json/VirtualItemData.json");

void VirtualItemData::Describe(Type<VirtualItemData>& type)
{
    type.Field("tag", &VirtualItemData::tag);
    type.Field("texturePath", &VirtualItemData::texturePath);
    // The data's key differs from the member's name, and renaming the key would lose the path.
    type.Field("prefabPath", &VirtualItemData::templatePath);
}

const std::string& VirtualItemData::GetLocalizedName() const
{
    // Empty means not looked up yet.
    if (localizedName.empty())
        localizedName = LocalizeUtils::GetString(tag);
    return localizedName;
}

std::string VirtualItemData::GetLocalizedAmount(int amount) const
{
    // Any amount but 1 takes the plural, 0 included: for a tag "GEM", 3 looks up "GEM_P" with the
    // 3 filled in. That text depends on the amount and is not kept, while "GEM_S" is.
    if (amount != 1)
        return LocalizeUtils::GetString(tag + "_P", amount);
    if (localizedSingular.empty())
        localizedSingular = LocalizeUtils::GetString(tag + "_S");
    return localizedSingular;
}

Handle<SceneObject> VirtualItemData::Get2DIcon() const
{
    if (!HasTexture2D())
        return {};
    // All pictures share one template, and the item's own texture is put on the new instance.
    const Handle<SceneObject> icon = InstantiateIfLoaded(VirtualItemDatabaseItem::Texture2DTemplatePath);
    if (icon)
        icon->GetComponent<TextureWidget>()->SetMainTexture(VAMAPI::GetAsset<Texture>(texturePath));
    return icon;
}

Handle<SceneObject> VirtualItemData::Get3DIcon() const
{
    return Has3DIcon() ? InstantiateIfLoaded(templatePath) : nullptr;
}

void VirtualItemData::AttachIconToParent(const Handle<Transform>& parent) const
{
    // An item that has both a picture and a model gets the picture.
    const Handle<SceneObject> icon = HasTexture2D() ? Get2DIcon() : Get3DIcon();
    if (!icon)
        return;
    // A widget's depth counts from its parent's, so the icon is at the parent's depth as it is.
    icon->SetLayerRecursively(parent->GetObject().Layer());
    icon->GetTransform().SetParent(parent, Keep::Local);
}

Routine VirtualItemDatabaseItem::InitializeDerived()
{
    // Without a record the dictionary stays as it is.
    if (!HasRecord())
        co_return;
    for (const VirtualItemData& item : Dto())
        viDict.Add(item.tag, item);
}

} // namespace glimmets
