// Confirms that worn gear is to come off or, when other gear takes its place, asks whether to keep or destroy it.
#pragma once

#include "game/items/gear/GearToken.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class HeroGearAddOrRemovePopup : public MenuBase
{
public:
    struct HeroGearAddOrRemoveContext : MenuContextData
    {
        GearTokenPtr gearToken;
        Callback onConfirmDestroyDelegate;
        Callback onConfirmUnequipDelegate;
        /// Other gear takes its place.
        bool alreadyEquipped = false;
    };

    static void Describe(Type<HeroGearAddOrRemovePopup>& type);

    void Show(const MenuContext& context) override;
    void OnDestroyButtonClicked();
    void OnUnequipButtonClicked();
    void Dismiss();

private:
    Handle<Label> equippedGear;
    Handle<SceneObject> destroyButton;
};

} // namespace glimmets
