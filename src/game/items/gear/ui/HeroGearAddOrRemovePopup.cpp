/*
 * Names the worn gear and passes the player's choice to the delegates in its context, then closes
 * itself. It changes no gear: whoever pushes the popup supplies the delegates that do.
 */
#include "game/items/gear/ui/HeroGearAddOrRemovePopup.h"

#include "engine/widgets/text/Label.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(HeroGearAddOrRemovePopup, MenuBase, "UI/Gear/HeroGearAddOrRemovePopup");

void HeroGearAddOrRemovePopup::Describe(Type<HeroGearAddOrRemovePopup>& type)
{
    type.Field("equippedGear", &HeroGearAddOrRemovePopup::equippedGear);
    type.Field("destroyButton", &HeroGearAddOrRemovePopup::destroyButton);
    type.Method("OnDestroyButtonClicked", &HeroGearAddOrRemovePopup::OnDestroyButtonClicked);
    type.Method("OnUnequipButtonClicked", &HeroGearAddOrRemovePopup::OnUnequipButtonClicked);
    type.Method("Dismiss", &HeroGearAddOrRemovePopup::Dismiss);
}

void HeroGearAddOrRemovePopup::Show(const MenuContext&)
{
    const auto context = ContextAs<HeroGearAddOrRemoveContext>();
    equippedGear->SetText(context->gearToken->MetaData.LocalizedName());
    // With nothing to replace the worn gear, the choice is only between taking it off and
    // dismissing the popup.
    destroyButton->SetActive(context->alreadyEquipped);
}

void HeroGearAddOrRemovePopup::OnDestroyButtonClicked()
{
    // Reached through a button shown only when alreadyEquipped is set, so whoever sets that flag
    // must supply this delegate too.
    ContextAs<HeroGearAddOrRemoveContext>()->onConfirmDestroyDelegate();
    Dismiss();
}

void HeroGearAddOrRemovePopup::OnUnequipButtonClicked()
{
    ContextAs<HeroGearAddOrRemoveContext>()->onConfirmUnequipDelegate();
    Dismiss();
}

void HeroGearAddOrRemovePopup::Dismiss()
{
    MenuManager::Instance().Close(*this);
}

} // namespace glimmets
