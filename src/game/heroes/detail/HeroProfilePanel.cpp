/*
 * Fills two pages of the hero detail screen: one with level, XP progress and a feed button, the
 * other with texts about the hero. On the first, Load and the return from feeding both end in
 * Redraw, which reads the hero's record afresh. The feed button pushes the improvement panel with
 * a context that carries the hero, the surrounding panels and a callback, and that callback leads
 * back to Redraw.
 */
#include "game/heroes/detail/HeroProfilePanel.h"

#include "engine/core/Format.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/ActorUtils.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorData.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/detail/HeroDetailTabPanelBase.h"
#include "game/heroes/detail/feeding/HeroImprovementPanel.h"
#include "game/heroes/detail/stats/HeroStatsPanel.h"
#include "game/heroes/tables/XPLevelTableDatabaseItem.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/displays/Meters.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(HeroProfilePanel, HeroDetailTabPanelBase);
REGISTER_TYPE(HeroDescriptionPanel, HeroDetailTabPanelBase);

void HeroProfilePanel::Describe(Type<HeroProfilePanel>& type)
{
    type.Field("childsAttachPoint", &HeroProfilePanel::childsAttachPoint);
    type.Field("feedLevelText", &HeroProfilePanel::feedLevelText);
    type.Field("feedProgressText", &HeroProfilePanel::feedProgressText);
    type.Field("feedProgressMeter", &HeroProfilePanel::feedProgressMeter);
    type.Field("feedButton", &HeroProfilePanel::feedButton);
    type.Method("OnFeedClicked", &HeroProfilePanel::OnFeedClicked);
}

std::string HeroProfilePanel::TabName() const
{
    return LocalizeUtils::GetString("DETAILSTAB_NAME_PROFILE");
}

void HeroProfilePanel::Load(const ActorData& hero)
{
    HeroDetailTabPanelBase::Load(hero);
    RegisterToActionable(ActionableModuleHeroes::GetFeedPath(HeroTag()));
    Redraw();
}

void HeroProfilePanel::Redraw()
{
    // Held for the whole method, so that the level, the XP and the requirement come from one and
    // the same record.
    const auto record = Record();
    const auto& table = Database::Instance().GetItem<XPLevelTableDatabaseItem>();
    const int span = record->GetXpReqForLevelUp();
    // Xp() is a running total, so the XP at which the level began is taken off. With 1250 XP in a
    // level that began at 1000 and spans 500, the text reads "250/500" and the meter is half full.
    const int gained = record->Xp() - table.GetXpRequirementForLevel(record->Level());
    const bool isAtMax = record->IsAtMaxLevel();
    feedLevelText->SetText(LocalizeUtils::GetString("PROFILE_PANEL_LEVEL_TITLE", record->DisplayLevel()));
    feedProgressText->SetText(isAtMax ? LocalizeUtils::GetString("PROFILE_PANEL_LEVEL_MAXED_OUT")
                                      : Format("{0}/{1}", gained, span));
    feedButton->SetIsEnabled(IsOwned());
    ColorByElement(*feedProgressMeter);
    // The maximum level is tested first, so the division is not reached there. Both casts matter:
    // as integers, 250 / 500 would give 0.
    feedProgressMeter->UpdateMeter(isAtMax ? 1 : float(gained) / float(span));
}

void HeroProfilePanel::ShowFeedPanel()
{
    const auto context = std::make_shared<HeroImprovementPanel::Context>();
    // This is the record as it stands at the push. Feeding replaces it, so Redraw asks for the
    // record again afterwards and does not reuse this one.
    context->LevelProfileData = Record();
    context->actorData = actorData;
    context->DetailMenu = detailMenu;
    context->StatsPanel = statsPanel;
    context->OnImprovementsCompleted = {this, &HeroProfilePanel::OnReturnFromImprovements};
    context->SetParent(childsAttachPoint);
    MenuManager::Instance().Push<HeroImprovementPanel>(context, false);
}

void HeroProfilePanel::OnReturnFromImprovements()
{
    // Needs Attach to have run, as does ShowFeedPanel, since both use the handles it supplies.
    statsPanel->Redraw();
    Redraw();
}

void HeroDescriptionPanel::Describe(Type<HeroDescriptionPanel>& type)
{
    type.Field("descriptionBody", &HeroDescriptionPanel::descriptionBody);
    type.Field("quote", &HeroDescriptionPanel::quote);
}

std::string HeroDescriptionPanel::TabName() const
{
    return LocalizeUtils::GetString("DETAILSTAB_NAME_INFO");
}

void HeroDescriptionPanel::Load(const ActorData& hero)
{
    HeroDetailTabPanelBase::Load(hero);
    // Both texts depend on the hero's tag alone, so this page has nothing to refresh when the hero
    // gains XP.
    descriptionBody->SetText(ActorUtils::GetLocalizedLongDescription(HeroTag()));
    quote->SetText(ActorUtils::GetLocalizedElementDescription(HeroTag()));
}

} // namespace glimmets
