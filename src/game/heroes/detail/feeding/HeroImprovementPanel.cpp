/*
 * Hosts a feed panel inside a menu: Show creates or reuses that panel and loads it with the hero
 * from the menu's context, and Hide reports back to the opener through the context's callback.
 */
#include "game/heroes/detail/feeding/HeroImprovementPanel.h"

#include "game/data/actors/ActorData.h"
#include "game/heroes/detail/feeding/HeroFeedPanel.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

REGISTER_MENU(HeroImprovementPanel, MenuBase, "UI/HeroDetail/HeroImprovementPanel");

void HeroImprovementPanel::Describe(Type<HeroImprovementPanel>& type)
{
    type.Field("heroFeedPanelPrefab", &HeroImprovementPanel::heroFeedPanelPrefab);
}

void HeroImprovementPanel::Show(const MenuContext&)
{
    const auto context = ContextAs<Context>();
    LoadFeedPanel(*context->actorData);
    feedPanel->Attach(context->DetailMenu, context->StatsPanel);
    feedPanel->GetObject().SetActive(false);
    feedPanel->Show();
}

void HeroImprovementPanel::LoadFeedPanel(const ActorData& hero)
{
    // Only the first call creates the panel; later ones load another hero into the same one.
    if (!feedPanel)
        feedPanel = Instantiate(heroFeedPanelPrefab, GetTransform());
    feedPanel->Load(hero);
}

MenuContext HeroImprovementPanel::Hide()
{
    // Runs before the base class hides the menu.
    ContextAs<Context>()->OnImprovementsCompleted();
    return MenuBase::Hide();
}

} // namespace glimmets
