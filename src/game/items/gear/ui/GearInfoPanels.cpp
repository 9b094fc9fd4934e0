/*
 * Fills the two cards of the gear detail menu and answers their buttons. Each Show stores the hero
 * and the token and then calls DisplayMenuElements, which draws what both cards share; the compare
 * card first works out how far each stat would move. The buttons do not change gear here: they
 * open further menus with a context made from the stored token, or hand the work to the detail
 * menu above the card. Show must therefore run before any button is used.
 */
#include "game/items/gear/ui/GearInfoPanels.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gear/ui/GearIcon.h"
#include "game/items/gear/ui/GearStatsPanels.h"
#include "game/items/gear/ui/HeroGearAddOrRemovePopup.h"
#include "game/items/gear/ui/HeroGearDetailMenu.h"
#include "game/items/gear/ui/HeroGearRecycleMenu.h"
#include "game/items/gear/ui/HeroGearUpgradeMenu.h"
#include "game/ui/buttons/ButtonLock.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{
// Gives the first modifier of that stat, or null when the slot is empty or the gear lacks the
// stat. The shared pointer is what lets CalculateTotalNumbers take the modifier out of the stats
// and put the same one back.
std::shared_ptr<GearStatModifier> FindModifier(const GearTokenPtr& token, StatType stat)
{
    if (token)
        for (const StatModInfo& info : token->MetaData.ModifierInfo)
            if (info.mod->applicableStat == stat)
                return info.mod;
    return nullptr;
}
} // namespace

REGISTER_TYPE(GearInfoPanel, Component);
REGISTER_TYPE(HeroGearEquippedPanel, GearInfoPanel);
REGISTER_TYPE(HeroGearComparePanel, GearInfoPanel);

void GearInfoPanel::Describe(Type<GearInfoPanel>& type)
{
    type.Field("animator", &GearInfoPanel::animator);
    type.Field("gearName", &GearInfoPanel::gearName);
    type.Field("upgradeButton", &GearInfoPanel::upgradeButton);
    type.Field("gearUpgradeIndicator", &GearInfoPanel::gearUpgradeIndicator);
    type.Field("heroGearStatsPanel", &GearInfoPanel::heroGearStatsPanel);
    type.Field("starContainer", &GearInfoPanel::starContainer);
}

// Reads `token`, so the caller sets it first. `statChanges` goes by the order of the token's
// modifiers; left empty, the rows show no change.
void GearInfoPanel::DisplayMenuElements(const std::vector<float>& statChanges)
{
    gearName->SetText(token->MetaData.LocalizedName());
    heroGearStatsPanel->Show(*token, statChanges);
    starContainer->UpdateStars(*token);
    // Gear at the top level has nothing to be upgraded to.
    token->Level == GearData::MaxGearLevel ? upgradeButton->OnLock() : upgradeButton->OnUnlock();
    gearUpgradeIndicator->SetActive(GearManager::Instance().IsUpgradeAvailable(*token));
    animator->SetBool("Active", true);
}

// The hero comes from the detail menu and the gear from this card. `gearEquipped` can't be told
// from the token, whose count covers worn and unworn units alike, so each card states it.
void GearInfoPanel::OpenUpgradeMenu(bool gearEquipped) const
{
    const Handle<HeroGearDetailMenu> menu = DetailMenu();
    const auto context = std::make_shared<HeroGearUpgradeMenu::HeroGearUpgradeMenuContext>();
    context->heroTag = menu->HeroTag();
    context->actor = menu->Hero();
    context->gearEquipped = gearEquipped;
    context->gearToken = token;
    MenuManager::Instance().Push<HeroGearUpgradeMenu>(context, false);
}

// Found through the parents on every call, so the card has to sit below the menu for its buttons
// to work.
Handle<HeroGearDetailMenu> GearInfoPanel::DetailMenu() const
{
    return GetComponentInParent<HeroGearDetailMenu>();
}

void HeroGearEquippedPanel::Describe(Type<HeroGearEquippedPanel>& type)
{
    type.Field("groupColorWidget", &HeroGearEquippedPanel::groupColorWidget);
    type.Method("ClickUpgradeButton", &HeroGearEquippedPanel::ClickUpgradeButton);
    type.Method("ClickUnEquipButton", &HeroGearEquippedPanel::ClickUnEquipButton);
    type.Method("Exit", &HeroGearEquippedPanel::Exit);
}

void HeroGearEquippedPanel::Show(const Handle<Actor>& hero, const GearTokenPtr& gearToken)
{
    actor = hero;
    token = gearToken;
    DisplayMenuElements();
    groupColorWidget->ShowColorType(actor->Data().Get<ElementDataComponent>().GetElement());
}

void HeroGearEquippedPanel::ClickUnEquipButton()
{
    const auto question = std::make_shared<HeroGearAddOrRemovePopup::HeroGearAddOrRemoveContext>();
    question->gearToken = token;
    // The delegate belongs to the menu, which does the unequipping, and not to this card. The
    // token is captured by value, so the answer concerns the gear that was asked about even if the
    // card has been given another since.
    question->onConfirmUnequipDelegate = {DetailMenu(),
                                          [menu = DetailMenu(), worn = token] { menu->UnequipGearToken(worn); }};
    MenuManager::Instance().Push<HeroGearAddOrRemovePopup>(question, false);
}

void HeroGearEquippedPanel::Exit()
{
    // The order matters: the menu is found through the parents and the listeners are told while
    // the card still exists. Discarding comes last because it destroys the object this method runs
    // on.
    DetailMenu()->RefreshGearPanel();
    onExit();
    DiscardObjectOf(*this);
}

void HeroGearComparePanel::Describe(Type<HeroGearComparePanel>& type)
{
    type.Method("PressUpgradeButton", &HeroGearComparePanel::PressUpgradeButton);
    type.Method("PressRecycleButton", &HeroGearComparePanel::PressRecycleButton);
}

void HeroGearComparePanel::Show(const Handle<Actor>& heroActor, const GearTokenPtr& gearEquippedToken,
                                const GearTokenPtr& gearCompareToken)
{
    actor = heroActor;
    token = gearCompareToken;
    std::vector<float> changes;
    for (const StatModInfo& info : token->MetaData.ModifierInfo)
    {
        // The modifier's value depends on its level, so the level has to be set before the
        // prediction below reads it.
        info.mod->SetGearInfo(token->Level, info.increment);
        // One entry for each modifier, zeros included, because the stats panel matches changes to
        // rows by index.
        changes.push_back(CalculateTotalNumbers(*info.mod, gearEquippedToken));
    }
    DisplayMenuElements(changes);
}

// Takes the worn modifier out, predicts the stat with the new one, and puts the worn one back.
// With a stat of 100 that includes 10 from the worn gear, a new modifier of 15 predicts 90 + 15 =
// 105, so the result is 5. With an empty slot, or worn gear without this stat, nothing is taken
// out and the result is 15.
float HeroGearComparePanel::CalculateTotalNumbers(const GearStatModifier& newModifier,
                                                  const GearTokenPtr& equippedToken) const
{
    auto& stats = actor->Data().Get<StatDataComponent>();
    const auto existing = FindModifier(equippedToken, newModifier.applicableStat);
    // A stat the hero lacks can't be read. Two tokens of the same gear share one modifier object,
    // and exchanging it for itself changes nothing.
    if (!stats.Contains(newModifier.applicableStat) || existing.get() == &newModifier)
        return 0;
    const float oldValue = stats.GetStatValue(newModifier.applicableStat);
    // The hero's real stats are changed for a moment here, although the method is const. Nothing
    // may return between the removal and the AddModifier below, or the hero would lose the worn
    // gear's bonus.
    if (existing)
        stats.RemoveModifier(existing);
    const float predictedModifiedValue = stats.PredictStatWithModifierValue(newModifier);
    if (existing)
        stats.AddModifier(existing);
    return predictedModifiedValue - oldValue;
}

void HeroGearComparePanel::AnimateComparePanel(bool animIn)
{
    animator->SetBool("Active", animIn);
}

// The steps are built from last to first: the sale prices are fetched, their callback fetches the
// dismantling costs, and the callback of that opens the screen. The context is made at once, so
// the screen gets the gear whose button was pressed, whatever the card shows when the replies
// arrive.
void HeroGearComparePanel::PressRecycleButton()
{
    const auto menu = DetailMenu();
    const auto context = std::make_shared<HeroGearRecycleMenu::HeroGearRecycleMenuContext>(token);
    const auto open = [menu, context] {
        // The player may have left the detail menu while the replies were under way; the recycle
        // screen must not then open over something else.
        if (menu->IsActiveAndEnabled())
            MenuManager::Instance().Push<HeroGearRecycleMenu>(context, false);
    };
    // The screen shows the price of a sale and the fee and yield of a dismantling, so it waits for both.
    const auto refreshDismantling = [menu, open] {
        GearManager::Instance().DismantleCostCatalogue.RefreshCatalogueFromServer({menu, open});
    };
    GearManager::Instance().SellCatalogue.RefreshCatalogueFromServer({menu, refreshDismantling});
    // Runs right after the first request is started, without waiting for the catalogues.
    menu->ChangeSlotAndUpdatePanels(token->SlotNumber);
}

} // namespace glimmets
