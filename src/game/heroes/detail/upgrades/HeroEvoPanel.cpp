/*
 * Shows what a hero's next evolution costs, requests it from the server and starts the
 * presentation once it succeeds. Load and Redraw lead to RedrawCostGrid, which fills shownCosts;
 * the button state, the refusal message and the analytics read that copy, not the inventory, so a
 * change in materials needs a Redraw to count here. OnModifyPressed works out the stat gains first
 * and passes them, through the server's answer or directly in simulate mode, to
 * OnHeroEvolveComplete.
 */
#include "game/heroes/detail/upgrades/HeroEvoPanel.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/abilities/model/AbilityAttributeSets.h"
#include "game/actors/ActorUtils.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorData.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/cheats/CheatItem.h"
#include "game/devtools/cheats/CheatUtils.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/HeroUpgradeService.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/detail/HeroDetailTabPanelBase.h"
#include "game/heroes/detail/stats/HeroStatsPanel.h"
#include "game/heroes/detail/stats/StatIncrease.h"
#include "game/heroes/detail/upgrades/HeroUpgradePanelBase.h"
#include "game/heroes/detail/upgrades/HeroUpgradeSequence.h"
#include "game/heroes/tables/HeroEvoUpgradeCostDatabaseItem.h"
#include "game/items/materials/EvoMaterials.h"
#include "game/items/materials/ui/EvoMaterialCostCard.h"
#include "game/items/materials/ui/HeroFindMissionsEvo.h"
#include "game/net/NetworkManager.h"
#include "game/net/transactions/VirtualItemChangeResponse.h"
#include "game/ui/UIUtils.h"
#include "game/ui/buttons/UIButton.h"

namespace glimmets
{

REGISTER_TYPE(HeroEvoPanel, HeroUpgradePanelBase);
// CheatSimulateMode flips the flag when given true and only reads it when given false.
CHEAT_VALUE("Test Modes/Evo Up", HeroEvoPanel::CheatSimulateMode);
CHEAT_FOLDER("Shortcuts/Evo Up", HeroEvoPanel::CheatGoToEvoSequence);

void HeroEvoPanel::Describe(Type<HeroEvoPanel>& type)
{
    type.Field("modifyButton", &HeroEvoPanel::modifyButton);
    type.Field("costGrid", &HeroEvoPanel::costGrid);
    type.Field("maxedOutNotice", &HeroEvoPanel::maxedOutNotice);
    type.Field("materialCardPrefab", &HeroEvoPanel::materialCardPrefab);
    type.Field("evoUpSequenceWithStatsPrefab", &HeroEvoPanel::evoUpSequenceWithStatsPrefab);
    type.Field("evoUpSequenceWithoutStatsPrefab", &HeroEvoPanel::evoUpSequenceWithoutStatsPrefab);
    type.Method("OnModifyPressed", &HeroEvoPanel::OnModifyPressed);
    type.Method("OnModifyRefused", &HeroEvoPanel::OnModifyRefused);
    type.Method("OnCheatAddEvosPressed", &HeroEvoPanel::OnCheatAddEvosPressed);
}

// Joins the price for the hero's rarity, element and recorded evolution level with the amount the
// player holds, so each entry carries both Available and Cost.
HeroEvoPanel::Costs HeroEvoPanel::GetMaterialCosts(const std::string& actorTag)
{
    const int evoLevel = GlimmetManager::Instance().GetGlimmetLevelData(actorTag)->EvoLevel();
    const auto& table = Database::Instance().GetItem<HeroEvoUpgradeCostDatabaseItem>();
    Costs costs;
    for (const auto& [itemId, amount] :
         table.GetEvoCosts(HeroLookup::Rarity(actorTag), ActorUtils::GetHeroElement(actorTag), evoLevel))
    {
        // Keeps what follows the first dot: "A.B" becomes "B". An id without a dot stays whole,
        // because npos + 1 wraps round to 0.
        const std::string material = itemId.substr(itemId.find('.') + 1);
        costs.push_back({material, EvoMaterialsManager::GetEvoMaterialCount(material), amount});
    }
    // Gives each material a steady place in the grid, whatever order the table lists them in.
    std::ranges::sort(costs, {}, &EvoMaterialCostCard::Context::MaterialTag);
    return costs;
}

bool HeroEvoPanel::CanAfford(const Costs& costs)
{
    // An empty list passes too, so this alone does not mean that an evolution is possible;
    // RedrawCostGrid tests for empty separately.
    return std::ranges::all_of(costs, [](const auto& cost) { return cost.Available >= cost.Cost; });
}

std::string HeroEvoPanel::TabName() const
{
    return LocalizeUtils::GetString("DETAILSTAB_NAME_EVO");
}

void HeroEvoPanel::Load(const ActorData& hero)
{
    // The base class has to take the hero in first: the path and the redraw below both depend on
    // HeroTag().
    HeroDetailTabPanelBase::Load(hero);
    RegisterToActionable(ActionableModuleHeroes::GetEvoUpPath(HeroTag()));
    Redraw();
}

void HeroEvoPanel::Redraw()
{
    RedrawCostGrid();
    if (statsPanel)
        statsPanel->Redraw();
}

void HeroEvoPanel::RedrawCostGrid()
{
    // Cards are kept and reused. All are hidden first, so with three cards from an earlier hero
    // and two costs now, the third stays hidden.
    for (const auto& card : costCards)
        card->GetObject().SetActive(false);
    shownCosts = GetMaterialCosts(HeroTag());
    for (size_t index = 0; index < shownCosts.size(); ++index)
    {
        // The grid has run out of cards, so one more is made; costCards only grows, and card and
        // cost share the same index.
        if (index == costCards.size())
        {
            costCards.push_back(Instantiate(materialCardPrefab, costGrid));
            costCards.back()->SetName(Format("EvoMatCost_{0}", index + 1));
        }
        // Set before SetContext, so that the context handed to the card already carries the press
        // handler.
        shownCosts[index].OnPressed = {this, &HeroEvoPanel::OnMaterialPressed};
        costCards[index]->GetObject().SetActive(true);
        costCards[index]->SetContext(shownCosts[index]);
    }
    maxedOutNotice->SetActive(shownCosts.empty());
    // No costs means that no evolution is left, not that the next one is free, hence the test for
    // empty beside CanAfford.
    modifyButton->SetIsEnabled(!shownCosts.empty() && CanAfford(shownCosts) && IsOwned());
}

void HeroEvoPanel::OnMaterialPressed(const std::string& materialTag)
{
    // A changed count can make the evolution affordable while this tab is open, so the costs, the
    // button and the hints are all brought up to date.
    const auto onMaterialChanged = [this] {
        Redraw();
        RefreshHints();
    };
    HeroFindMissionsEvo::Open(materialTag, {this, onMaterialChanged});
}

void HeroEvoPanel::OnModifyPressed()
{
    // One evolution at a time: the button comes back with the next level's costs, or when the request fails.
    modifyButton->SetIsEnabled(false);
    // Taken before the request: after a success the record holds the new level, and GetForEvo
    // would predict the evolution after it. The callback below keeps its own copy of the list
    // until the answer comes.
    const StatIncrease::List increases = StatIncrease::GetForEvo(FreshActor());
    if (cheatSimulateMode)
        return OnHeroEvolveComplete(true, increases);
    const auto onFinished = [this, increases](const VirtualItemAndGameDataChangeResponsePayload& payload) {
        OnHeroEvolveComplete(payload.Success, increases);
    };
    NetworkManager::heroUpgradeService()->DoEvoUpgrade({this, onFinished}, requestReason, HeroTag(),
                                                       ActorUtils::GetHeroElement(HeroTag()));
}

void HeroEvoPanel::OnModifyRefused()
{
    const auto tell = [](const std::string& key, const std::string& detail = "",
                         const std::string& title = "EVO_PANEL_REFUSED_TITLE") {
        UIUtils::ShowMessage(LocalizeUtils::GetString(title), LocalizeUtils::GetString(key, detail));
    };
    // Ownership comes first, so a hero who is not owned gets this answer even when materials are
    // short as well.
    if (!IsOwned())
        return tell("EVO_PANEL_NOT_OWNED");
    // "Not yet" would promise a form to come.
    if (shownCosts.empty())
        return tell("EVO_PANEL_MAXED_OUT", "", "HERO_DETAIL_MAX_EVO");
    // A cost of 10 with 7 available gives a shortBy of 3 and the plural text; with 9 available it
    // is 1 and the singular one. A material in full supply adds nothing.
    std::vector<std::string> missing;
    for (const auto& cost : shownCosts)
        if (const int shortBy = cost.Cost - cost.Available; shortBy > 0)
            missing.push_back(
                LocalizeUtils::GetString(shortBy == 1 ? "EVO_PANEL_MISSING_ONE" : "EVO_PANEL_MISSING_MATERIAL", shortBy,
                                         LocalizeUtils::GetString(cost.MaterialTag)));
    // With nothing missing the button is only off while an evolution is under way.
    if (missing.empty())
        return;
    // Read as a sentence: "a, b and c".
    std::string list = missing.back();
    // With a, b and c missing, Join makes "a, b" and the localized text adds c. A single material
    // is used as it is.
    if (missing.size() > 1)
        list = LocalizeUtils::GetString("EVO_PANEL_MISSING_LAST",
                                        Strings::Join(", ", {missing.begin(), missing.end() - 1}), missing.back());
    tell("EVO_PANEL_MISSING", list);
}

void HeroEvoPanel::OnHeroEvolveComplete(bool success, const StatIncrease::List& statIncreases)
{
    // Nothing was spent, so the redraw enables the button again if the costs can still be met.
    if (!success)
        return Redraw();
    // Comes before the active check, so the evolution is reported even if the player has left the
    // tab, and before any Redraw, which would replace shownCosts with the next level's prices.
    PrepareAndSendEvoEvents();
    if (!IsActiveAndEnabled())
        return;
    HeroUpgradeSequence::Context context;
    context.mode = HeroUpgradeSequence::Mode::EvoUp;
    context.StatIncreases = statIncreases;
    // After a real evolution the record already holds the new level. A simulated one leaves the
    // record alone, so one is added: a hero at level 3 is presented as level 4.
    context.NewEvoLevel = Record()->EvoLevel() + (cheatSimulateMode ? 1 : 0);
    context.NewEvoUnlockedSkill = HeroLookup::SkillUnlockedAt(*actorData, context.NewEvoLevel);
    StartRoutine(
        Present(statIncreases.empty() ? evoUpSequenceWithoutStatsPrefab : evoUpSequenceWithStatsPrefab, context));
    detailMenu->PreloadNewActorModel();
}

void HeroEvoPanel::PrepareAndSendEvoEvents() const
{
    using namespace Reporting;
    std::vector<std::string> types;
    std::vector<int> amounts;
    for (const auto& cost : shownCosts)
    {
        types.push_back(cost.MaterialTag);
        amounts.push_back(cost.Cost);
    }
    // The three lists are matched by position, so the source is repeated for each material: two
    // materials give two entries.
    const std::vector<std::string> sources(types.size(), "evo_up");
    Report("hero_evo", {PlayerStatsZRVObject(), HeroStatsZRVObject(HeroTag()), EconZRVObject(), MenuZRVObject()});
    Report("item_remove",
           {PlayerStatsZRVObject(), EconZRVObject(), MaterialZRVObject(types, sources, amounts), MenuZRVObject()});
}

void HeroEvoPanel::OnCheatAddEvosPressed()
{
    CheatAddEvos(HeroTag());
    Redraw();
    RefreshHints();
}

void HeroEvoPanel::CheatAddEvos(const std::string& heroTag)
{
    // Tops up to the exact price: 7 of 10 adds 3, and a material already in full supply is left
    // alone.
    for (const auto& cost : GetMaterialCosts(heroTag))
        if (cost.Available < cost.Cost)
            EvoMaterialsManager::AddEvoMaterial(cost.MaterialTag, "Debug add EVOs", cost.Cost - cost.Available);
    NetworkManager::BackgroundSavePlayer();
}

#if GLIMMETS_DEVELOPER

Cheats::CheatItem::List HeroEvoPanel::CheatGoToEvoSequence()
{
    return CheatForEachHero([](const std::string& tag) {
        CheatAddEvos(tag);
        // The flag is static, so it stays on for later evolutions of other heroes too, until
        // CheatSimulateMode flips it back.
        cheatSimulateMode = true;
        CheatUtils::ShortcutToHeroDetailPanel(tag, int(HeroStatsPanel::PanelType::Evo));
    });
}

#endif

} // namespace glimmets
