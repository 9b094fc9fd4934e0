// Shows the icon of a currency or of another inventory item, once it has loaded: its model where it has one, else its
// picture.
#pragma once

#include "game/Prelude.h"
#include "game/profile/Wallet.h"

namespace glimmets
{

class VirtualItemData;

class IconSetter : public Component
{
public:
    static void Describe(Type<IconSetter>& type);

    void SetIcon(ECurrencyType currencyType);
    void SetIcon(const std::string& virtualItemId);
    void SetVisible(bool visible) const;

private:
    void Awake() override;
    void OnDestroy() override;
    void Attach(const VirtualItemData& item);

    ECurrencyType autoSetIcon = ECurrencyType::Invalid;
    /// The item asked for last, whose icon may still be loading.
    std::string currentIconId;
    Handle<SceneObject> currentIcon;
    /// Where a model goes, scaled and turned to face the player.
    Handle<Transform> modelLocator;
};

} // namespace glimmets
