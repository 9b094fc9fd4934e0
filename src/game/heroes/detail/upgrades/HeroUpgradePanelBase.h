// What the star-up and evolution tabs share: both buy an upgrade from the server, and then celebrate it.
#pragma once

#include "game/devtools/cheats/CheatItem.h"
#include "game/heroes/detail/HeroDetailTabPanelBase.h"
#include "game/heroes/detail/upgrades/HeroUpgradeSequence.h"

namespace glimmets
{

class Actor;

class HeroUpgradePanelBase : public HeroDetailTabPanelBase
{
public:
    virtual void Redraw() = 0;

protected:
    static constexpr const char* requestReason = "HeroStarUpgrade menu";

    /// Rebuilt from the hero's records, as the one on the stage may be missing or out of date.
    Actor& FreshActor() const;
    /// Fills in the context's hero and menu.
    Routine Present(Handle<HeroUpgradeSequence> prefab, HeroUpgradeSequence::Context context);
#if GLIMMETS_DEVELOPER
    /// A cheat for each playable hero.
    static Cheats::CheatItem::List CheatForEachHero(void (*command)(const std::string& heroTag));
#endif

private:
    void OnDisable() override { EndPresentation(); }
    void EndPresentation();

    Handle<HeroUpgradeSequence> sequenceInstance;
};

} // namespace glimmets
