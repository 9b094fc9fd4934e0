// The evolution tab: the materials that the next evolution takes, and the button that spends them.
#pragma once

#include "game/devtools/cheats/CheatItem.h"
#include "game/heroes/detail/stats/StatIncrease.h"
#include "game/heroes/detail/upgrades/HeroUpgradePanelBase.h"
#include "game/items/materials/ui/EvoMaterialCostCard.h"

namespace glimmets
{

class ActorData;
class HeroUpgradeSequence;
class UIButton;

class HeroEvoPanel : public HeroUpgradePanelBase
{
public:
    using Costs = std::vector<EvoMaterialCostCard::Context>;

    static void Describe(Type<HeroEvoPanel>& type);

    /// Sorted by material; none at the highest evolution.
    static Costs GetMaterialCosts(const std::string& actorTag);
    static bool CanAfford(const Costs& costs);

    std::string TabName() const override;
    void Load(const ActorData& hero) override;
    void Redraw() override;
    void OnModifyPressed();
    /// A tap on the evolve button while it is off: says what evolving still takes.
    void OnModifyRefused();
    void OnMaterialPressed(const std::string& materialTag);
    void OnMaterialChanged() { Redraw(); }

    /// For developers: gives the hero's missing materials.
    void OnCheatAddEvosPressed();
    static void CheatAddEvos(const std::string& heroTag);
#if GLIMMETS_DEVELOPER
    static bool CheatSimulateMode(bool change) { return cheatSimulateMode ^= change; }
    static Cheats::CheatItem::List CheatGoToEvoSequence();
#endif

private:
    /// Plays the presentation without asking the server.
    static inline bool cheatSimulateMode = false;

    void RedrawCostGrid();
    void OnHeroEvolveComplete(bool success, const StatIncrease::List& statIncreases);
    void PrepareAndSendEvoEvents() const;

    Handle<UIButton> modifyButton;
    Handle<Transform> costGrid;
    Handle<SceneObject> maxedOutNotice;
    Handle<EvoMaterialCostCard> materialCardPrefab;
    Handle<HeroUpgradeSequence> evoUpSequenceWithStatsPrefab, evoUpSequenceWithoutStatsPrefab;
    std::vector<Handle<EvoMaterialCostCard>> costCards;
    Costs shownCosts;
};

} // namespace glimmets
