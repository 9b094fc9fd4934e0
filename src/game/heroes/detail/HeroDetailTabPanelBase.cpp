/*
 * Keeps what the pages of the hero detail screen share: the hero on show, the menu and stats panel
 * around it, and the tab's badge. Load stores the hero, and the helpers for its tag, ownership,
 * record and element colour read it from there, so they need a Load first. Attach supplies the two
 * surrounding panels separately.
 */
#include "game/heroes/detail/HeroDetailTabPanelBase.h"

#include "engine/widgets/text/Label.h"
#include "game/actors/combat/ElementDatabaseItem.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorData.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/detail/stats/HeroStatsPanel.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/displays/Meters.h"
#include "game/ui/hints/ActionableBadge.h"
#include "game/ui/hints/ActionablesManager.h"

namespace glimmets
{

REGISTER_TYPE(HeroDetailMenuTab, Component);
REGISTER_TYPE(HeroDetailTabPanelBase, Component);

void HeroDetailMenuTab::Describe(Type<HeroDetailMenuTab>& type)
{
    type.Field("button", &HeroDetailMenuTab::button);
    type.Field("title", &HeroDetailMenuTab::title);
    type.Field("actionableBadge", &HeroDetailMenuTab::actionableBadge);
}

void HeroDetailTabPanelBase::Attach(const Handle<HeroDetailMenu>& menu, const Handle<HeroStatsPanel>& stats)
{
    detailMenu = menu;
    statsPanel = stats;
}

void HeroDetailTabPanelBase::Load(const ActorData& hero)
{
    // Only the address is kept, so the hero's data must stay alive until another Load replaces it
    // or the panel is gone.
    actorData = &hero;
    if (const auto colors = GetComponent<UIColorWidgetCollection>())
        colors->ShowColorType(HeroLookup::BaseElement(hero));
}

void HeroDetailTabPanelBase::RegisterToActionable(const std::string& path) const
{
    if (actionableBadge)
        actionableBadge->SetNodeToListen(path);
}

void HeroDetailTabPanelBase::RefreshHints() const
{
    ActionablesManager::Instance().Refresh(ActionableModuleHeroes::GetHeroPath(HeroTag()));
}

void HeroDetailTabPanelBase::OnDestroy()
{
    // The braces make an empty path.
    RegisterToActionable({});
    // The bucket is keyed by this panel's address, so an override that skips this call leaves that
    // bucket loaded.
    AssetsRegistrar::UnloadBucket(this);
}

const std::string& HeroDetailTabPanelBase::HeroTag() const
{
    // The pointer is null until the first Load. IsOwned, Record and RefreshHints go through here,
    // so this one check covers them too.
    return Require(actorData, "hero").Tag();
}

bool HeroDetailTabPanelBase::IsOwned() const
{
    return GlimmetManager::Instance().ContainsGlimmet(HeroTag());
}

std::shared_ptr<GlimmetLevelProfileData> HeroDetailTabPanelBase::Record() const
{
    return GlimmetManager::Instance().GetGlimmetLevelData(HeroTag());
}

void HeroDetailTabPanelBase::ColorByElement(UIElementMeter& meter) const
{
    const auto& elements = Database::Instance().GetItem<ElementDatabaseItem>();
    meter.SetElement(Require(elements.GetElement(HeroLookup::BaseElement(*actorData)), "element"));
}

} // namespace glimmets
