/*
 * Shows a hero's name and level and keeps at most one stats view active. SetActor stores the hero
 * and ActivatePanel picks the view. Both lead to Redraw, which draws nothing until hero and view
 * are there, so they can come in either order.
 */
#include "game/heroes/detail/stats/HeroStatsPanel.h"

#include "engine/widgets/text/Label.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/core/Actor.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorData.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/tables/XPLevelTableDatabaseItem.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

REGISTER_TYPE(HeroStatsPanelBase, Component);
REGISTER_TYPE(HeroStatsPanel, Component);

void HeroStatsPanel::Panel::Describe(Type<Panel>& type)
{
    type.Field("ID", &HeroStatsPanel::Panel::ID);
    type.Field("Handler", &HeroStatsPanel::Panel::Handler);
}

void HeroStatsPanel::Describe(Type<HeroStatsPanel>& type)
{
    type.Field("colorizer", &HeroStatsPanel::colorizer);
    type.Field("heroName", &HeroStatsPanel::heroName);
    type.Field("heroLevel", &HeroStatsPanel::heroLevel);
    type.Field("panels", &HeroStatsPanel::panels);
}

void HeroStatsPanel::SetActor(const ActorData& definition, const Handle<Actor>& dataOnlyActor)
{
    // Kept as a plain pointer, so the definition must outlive its use here.
    actorData = &definition;
    actor = dataOnlyActor;
    const int level = actor->Data().Get<LevelDataComponent>().CurrentLevel();
    const int maxLevel = Database::Instance().GetItem<XPLevelTableDatabaseItem>().MaxLevel();
    heroName->SetText(ActorUtils::GetLocalizedName(definition.Tag()));
    // Levels count from 0: level 4 with a maximum of 59 is shown as 5 and 60.
    heroLevel->SetText(LocalizeUtils::GetString("MENU_HERO_LEVEL", level + 1, maxLevel + 1));
    colorizer->ShowColorType(HeroLookup::BaseElement(definition));
    Redraw();
}

void HeroStatsPanel::Redraw() const
{
    // The handle alone is not enough, as the actor may have been given back to its manager since.
    if (activePanel && actor && ActorManager::Instance().IsRegistered(actor))
        activePanel->Handler->Draw(*actorData, *actor);
}

void HeroStatsPanel::ActivatePanel(PanelType id)
{
    if (activePanel && activePanel->ID == id)
        return;
    // Searched before the old view is turned off, so a throw leaves the panel unchanged.
    const auto found = std::ranges::find(panels, id, &Panel::ID);
    if (found == panels.end())
        throw ArgumentError("The stats panel has no view of type " + EnumName(id));
    if (activePanel)
        activePanel->Handler->GetObject().SetActive(false);
    // Points into the vector, which must not grow or be reordered afterwards.
    activePanel = &*found;
    activePanel->Handler->GetObject().SetActive(true);
    Redraw();
}

void HeroStatsPanel::OnEnable()
{
    // With no view chosen yet, activePanel is null and all of them go off.
    for (const Panel& panel : panels)
        if (&panel != activePanel)
            panel.Handler->GetObject().SetActive(false);
}

} // namespace glimmets
