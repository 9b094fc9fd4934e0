// Feeds a hero the gummies that the player picks. The game decides the result, and the next save carries it.
#pragma once

#include "game/heroes/detail/HeroDetailTabPanelBase.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class ActorData;
class UIButton;
class UIEffectSpawner;
class UIFeedGummySelect;
class UIGummySelectButton;
class UIHeroFeedPanelXPMeter;

class HeroFeedPanel : public HeroDetailTabPanelBase
{
    // The debug button that levels the hero up at once.
    friend class UIDebugLevelUpHero;

public:
    static void Describe(Type<HeroFeedPanel>& type);

    std::string TabName() const override;
    void Load(const ActorData& hero) override;
    void Show() override;

    void OnGummyPressed(const std::string& gummyId, Handle<UIGummySelectButton> button);
    void OnFeedPressed();
    void RefreshMenusForLevelUp();
    void Reset();
    void NotifyFeedComplete();

private:
    Routine DoFeeding();
    void LaunchEatEffect(Vector3 position, const std::string& gummyId);
    void ConsumeSelection();
    void ReportLevelUp() const;
    int XpToGain() const;
    /// What the hero can still take before its highest level.
    int MaxXpToGain() const;
    void UpdateFeedButton() const;
    void UpdateXpMeter() const;

    Handle<UIFeedGummySelect> uiFeedGummySelect;
    Handle<UIHeroFeedPanelXPMeter> xpMeter;
    Handle<UIButton> feedButton;
    Handle<Label> feedCounterLabel;
    Handle<SceneObject> eatFXPrefab;
    Handle<Transform> eatSpot, eatFXParent;
    float eatFXDelayTime = 0.2f;
    Handle<UIEffectSpawner> fxLevelUp;

    struct PickedGummy
    {
        /// The unit of the grid, which keeps its number while the grid's cells show other units.
        int unit;
        std::string gummyId;
    };
    /// In the order of picking.
    std::vector<PickedGummy> selectedXPPods;
    RunningRoutine feeding;
};

} // namespace glimmets
