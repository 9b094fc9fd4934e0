/*
 * Turns a currency or an item id into an icon under this widget. A currency is first translated to
 * an item id, for event currencies with the help of the current or previous guild event. The id is
 * noted before loading starts, and Attach compares it when the assets arrive, so that only the
 * item asked for last is shown.
 */
#include "game/profile/rewards/ui/IconSetter.h"

#include "game/assets/AssetsRegistrar.h"
#include "game/data/Database.h"
#include "game/profile/tables/VirtualItemDatabaseItem.h"
#include "game/social/events/GuildEventManager.h"

namespace glimmets
{

REGISTER_TYPE(IconSetter, Component);

void IconSetter::Describe(Type<IconSetter>& type)
{
    type.Field("autoSetIcon", &IconSetter::autoSetIcon);
    type.Field("modelLocator", &IconSetter::modelLocator);
}

void IconSetter::Awake()
{
    // An icon asked for before this point takes precedence over the one set in the data.
    if (autoSetIcon != ECurrencyType::Invalid && currentIconId.empty())
        SetIcon(autoSetIcon);
}

void IconSetter::OnDestroy()
{
    AssetsRegistrar::UnloadBucket(this);
}

void IconSetter::SetVisible(bool visible) const
{
    if (currentIcon)
        currentIcon->SetActive(visible);
}

void IconSetter::SetIcon(ECurrencyType currencyType)
{
    // An earlier event currency without an item may have hidden the icon, and the other overload
    // returns early for an unchanged id without showing it again.
    SetVisible(true);
    if (Wallet::IsFixedCurrencyType(currencyType))
        return SetIcon(Wallet::GetInventoryIdForFixedCurrencyType(currencyType));
    if (!Wallet::IsEventCurrencyType(currencyType))
        return;
    const GuildEventPtr event =
        GuildEventManager::Exists() ? GuildEventManager::Instance().GetCurrentOrPreviousEvent() : nullptr;
    if (const OptionalText item =
            event ? Wallet::GetInventoryIdForEventCurrencyType(currencyType, event->EventID()) : std::nullopt)
        SetIcon(*item);
    else
        SetVisible(false);
}

void IconSetter::SetIcon(const std::string& virtualItemId)
{
    if (virtualItemId == currentIconId)
        return;
    const VirtualItemData& item = Database::Instance().GetItem<VirtualItemDatabaseItem>().Get(virtualItemId);
    // Leaves currentIcon null until the new one is attached, which Attach relies on.
    Destroy(std::exchange(currentIcon, nullptr));
    currentIconId = virtualItemId;
    const Handle<Component> shared = PublicAssetsBucket::Find(*this);
    std::vector<std::string> assets{item.GetAssetPath()};
    // An item without a model also needs the shared template for flat pictures.
    if (!item.Has3DIcon())
        assets.emplace_back(VirtualItemDatabaseItem::Texture2DTemplatePath);
    AssetsRegistrar::LoadAssets(shared ? shared : Handle<Component>(this), assets,
                                {this, [this, item] { Attach(item); }});
}

void IconSetter::Attach(const VirtualItemData& item)
{
    // After asking for A and then B, a late A no longer matches the id. After A, B and A again,
    // both loads of A match, and the second finds the icon already there.
    if (item.tag != currentIconId || currentIcon)
        return;
    currentIcon = item.GetIcon();
    if (!currentIcon)
        return;
    // A model takes its size among the widgets from its locator; a picture fills the widget.
    currentIcon->GetTransform().SetParent(item.Has3DIcon() ? *modelLocator : GetTransform(), Keep::Local);
    currentIcon->GetTransform().SetLocalPosition({});
    currentIcon->SetLayerRecursively(GetObject().Layer());
}

} // namespace glimmets
