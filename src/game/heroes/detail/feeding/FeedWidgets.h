// The parts of the feeding panel: the grid of gummies, the meter that previews a meal, and a gummy being eaten.
/// The grid's panel is sized by its template's anchors.
#pragma once

#include "game/items/gummies/ui/UIGummySelectButton.h"
#include "game/ui/displays/Meters.h"

namespace engine
{
class Label;
class ScrollView;
class SpriteWidget;
} // namespace engine

namespace glimmets
{

class UIGrid;

class UIFeedGummySelect : public Component
{
public:
    static void Describe(Type<UIFeedGummySelect>& type);

    /// One button for each element gummy owned.
    void InitGrid(const UIGummySelectButton::OnSelect& onSelect);
    void AddGummyButton(const std::string& gummyId, const UIGummySelectButton::OnSelect& onSelect);
    void SortForHero(const std::string& heroTag);
    /// Forgets one button of that gummy; its object stays.
    void RemoveGummy(const std::string& gummyID);

private:
    Handle<UIGummySelectButton> selectButtonPrefab;
    Handle<UIGrid> gummyGrid;
    Handle<ScrollView> gummyScroller;
    Handle<SceneObject> noGummiesObj;
    std::vector<Handle<UIGummySelectButton>> gummySelectButtons;
};

class UIHeroFeedPanelXPMeter : public UIElementMeter
{
public:
    static void Describe(Type<UIHeroFeedPanelXPMeter>& type);

    void UpdateMeter(int nbLevelsToIncrease, float currentLevelProgress, float predictedLevelProgress);

private:
    Handle<SpriteWidget> previewMeter;
    Handle<Label> currentLevelProgressLabel, xpGainLabel;
};

/// For clips to call.
class UIGlimmetDetailGummySlot : public Component
{
public:
    static void Describe(Type<UIGlimmetDetailGummySlot>& type);

    void ResetFX();
    void TriggerEatFX();

private:
    void Awake() override;

    Handle<SceneObject> gummySlotIcon, gummySlotCounter, gummySlotLabel;
    std::vector<Handle<SceneObject>> effects;
};

} // namespace glimmets
