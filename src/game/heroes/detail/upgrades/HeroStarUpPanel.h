// The star-up tab: the shards and coins that the next star takes, and where to find more shards.
#pragma once

#include "game/devtools/cheats/CheatItem.h"
#include "game/heroes/detail/stats/StatIncrease.h"
#include "game/heroes/detail/upgrades/HeroUpgradePanelBase.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class ActorData;
class HeroStarShard;
class HeroUpgradeSequence;
class UIButton;
class UIColorWidget;
class UIElementMeter;

class HeroStarUpPanel : public HeroUpgradePanelBase
{
public:
    static void Describe(Type<HeroStarUpPanel>& type);

    std::string TabName() const override;
    void Load(const ActorData& hero) override;
    void Redraw() override;
    void OnFindShardClicked();
    void OnUpgradeClicked();
    /// A tap on the grey button: says how many shards the next star still takes.
    void OnUpgradeRefused();

    /// For developers: gives the shards and coins of the next star.
    void OnCheatAddRequirementsPressed();
    static void CheatAddRequirements(const std::string& heroTag);
#if GLIMMETS_DEVELOPER
    static bool CheatSimulateMode(bool change) { return cheatSimulateMode ^= change; }
    static Cheats::CheatItem::List CheatGoToEvoSequence();
#endif

private:
    /// Plays the presentation without asking the server.
    static inline bool cheatSimulateMode = false;

    void DrawShard();
    void DrawCosts(int nextStar);
    void OnHeroStarUpComplete(bool success, const StatIncrease::List& statIncreases);

    Handle<SceneObject> starUpgradableGroup;
    Handle<UIButton> upgradeButton;
    Handle<Label> starTitleText, starProgressText, currencyCost;
    Handle<Transform> starShardLocator;
    Handle<UIElementMeter> starProgressMeter;
    Handle<UIColorWidget> currencyCostColor;
    Handle<HeroUpgradeSequence> starUpSequencePrefab;
    int costCurrencies = 0;
    int costGummies = 0;
    int currentStarRating = 0;
    Handle<HeroStarShard> currentHeroShard;
    std::string currentHeroRarity;
    std::string currentHeroTag;
};

} // namespace glimmets
