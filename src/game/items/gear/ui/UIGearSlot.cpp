/*
 * Shows a gear slot in two places: a card under the slot's locator, and an icon on the hero's base
 * on the stage. Show discards both and builds them again from the token that GearManager reports,
 * which is also what a click passes on. Because the two have different parents, they are discarded
 * separately, and disabling the slot removes only the icon.
 */
#include "game/items/gear/ui/UIGearSlot.h"

#include "engine/widgets/text/Label.h"
#include "game/assets/VAMAPI.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/portal/PortalStage.h"
#include "game/heroes/widgets/HeroBaseController.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gear/ui/GearIcon.h"
#include "game/ui/UIUtils.h"

namespace glimmets
{

REGISTER_TYPE(HeroGearSlotCard, Component);
REGISTER_TYPE(UIGearSlot, Component);

void HeroGearSlotCard::Describe(Type<HeroGearSlotCard>& type)
{
    type.Field("gearName", &HeroGearSlotCard::gearName);
    type.Field("gearDescription", &HeroGearSlotCard::gearDescription);
    type.Field("notifyUpgrade", &HeroGearSlotCard::notifyUpgrade);
    type.Field("emptyLabel", &HeroGearSlotCard::emptyLabel);
    type.Field("notifyAvailable", &HeroGearSlotCard::notifyAvailable);
}

void HeroGearSlotCard::Show(const GearTokenPtr& token, int gearSlot)
{
    const GearManager& gear = GearManager::Instance();
    gearName->GetObject().SetActive(token != nullptr);
    gearDescription->GetObject().SetActive(token != nullptr);
    emptyLabel->SetActive(!token);
    // The token is tested first because IsUpgradeAvailable takes it by reference. The two notices
    // exclude each other: worn gear can show only the upgrade one, and an empty slot only the one
    // for gear owned for that slot.
    notifyUpgrade->SetActive(token && gear.IsUpgradeAvailable(*token));
    notifyAvailable->SetActive(!token && !gear.GetAllTokensOwnedForSlot(gearSlot).empty());
    if (!token)
        return;
    gearName->SetText(token->MetaData.LocalizedName());
    gearDescription->SetText(LocalizeUtils::GetString("GEAR_LEVEL_SLIDER", token->Level, GearData::MaxGearLevel));
}

void UIGearSlot::Describe(Type<UIGearSlot>& type)
{
    type.Field("slot", &UIGearSlot::slot);
    type.Field("gearSlotCardPrefabLocation", &UIGearSlot::gearSlotCardPrefabLocation);
    type.Field("slotLocator", &UIGearSlot::slotLocator);
    type.Method("OnGearSlotClick", &UIGearSlot::OnGearSlotClick);
}

void UIGearSlot::Show(const std::string& actorName)
{
    // Must come before the new card is stored, since overwriting the handle would leave the old
    // card under the locator with nothing to remove it by.
    DestroyGearObjects();
    equippedGearToken = GearManager::Instance().GetGearTokenEquippedForSlot(slot, actorName);
    card = UIUtils::AddChild(*slotLocator, VAMAPI::GetAsset<SceneObject>(gearSlotCardPrefabLocation))
               ->GetComponent<HeroGearSlotCard>();
    card->Show(equippedGearToken, slot);
    // SetUpGearIcon dereferences the token, so an empty slot gets a card but no icon.
    if (equippedGearToken)
        SetUpGearIcon(actorName);
}

void UIGearSlot::SetUpGearIcon(const std::string& heroName)
{
    // While the stage has no hero base, no icon is made and GetIcon stays empty; the card is
    // unaffected.
    if (const auto base = PortalStage::Instance().GetHeroBaseController())
        icon = GearIcon::Create(*equippedGearToken, base->GetSlotLocator(slot)->GetTransform(), true,
                                HeroLookup::BaseElement(HeroLookup::Definition(heroName)));
}

void UIGearSlot::DestroyGearObjects()
{
    // Exchanging with null empties the handles as well, so GetIcon can't return a discarded icon,
    // and a repeated call finds nothing left to discard.
    DiscardObjectOf(std::exchange(icon, nullptr));
    DiscardObjectOf(std::exchange(card, nullptr));
}

void UIGearSlot::OnDisable()
{
    // The pedestal outlasts the tab, and serves other heroes.
    DiscardObjectOf(std::exchange(icon, nullptr));
}

} // namespace glimmets
