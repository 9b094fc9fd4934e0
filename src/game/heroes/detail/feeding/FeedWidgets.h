// The parts of the feeding panel: the grid of gummies, the meter that previews a meal, and a gummy being eaten.
/// The grid's panel is sized by its template's anchors.
#pragma once

#include "game/items/gummies/ui/UIGummySelectButton.h"
#include "game/ui/displays/Meters.h"
#include "game/ui/grids/DynamicContent.h"

namespace engine
{
class Label;
class ScrollView;
class SpriteWidget;
} // namespace engine

namespace glimmets
{

class DynamicGrid;

/// One owned unit of a gummy in the feeding grid. `unit` numbers the units of one filling of the grid, and stays
/// with its unit through sorting.
struct FeedGummyEntry
{
    int unit = -1;
    std::string gummyId;
    std::string heroTag;
    bool picked = false;
    bool eaten = false;
};

/// A cell of the feeding grid. Its button sits on a child, so that a unit already eaten leaves its place empty.
class FeedGummyCell : public DynamicContent::Cell<FeedGummyEntry>
{
public:
    FeedGummyCell() { spacing = {8, 6}; }
    static void Describe(Type<FeedGummyCell>& type);

    int Unit() const { return item.unit; }
    UIGummySelectButton& Button() const { return *button; }

private:
    void Awake() override;
    void Show(const FeedGummyEntry& entry) override;
    void OnSelected(const std::string& gummyId, Handle<UIGummySelectButton> pressed);

    Handle<UIGummySelectButton> button;
};

/// The gummies that a hero may eat. A player may own thousands, so only the cells in view exist, and a cell that
/// scrolls out of view shows the next unit that scrolls in.
class UIFeedGummySelect : public Component, public DynamicContent::IDataSource
{
public:
    static void Describe(Type<UIFeedGummySelect>& type);

    /// One unit for each element gummy owned, none picked.
    void InitGrid(const UIGummySelectButton::OnSelect& onSelect);
    void AddGummyButton(const std::string& gummyId, const UIGummySelectButton::OnSelect& onSelect);
    void SortForHero(const std::string& heroTag);
    /// Forgets the first unit of that gummy and lays the grid out again.
    void RemoveGummy(const std::string& gummyID);

    int DataCount() const override { return int(entries.size()); }
    std::any GetDataForIndex(int index) const override;
    Handle<SceneObject> GetPrefabForDataIndex(int) const override { return selectButtonPrefab; }

    /// The unit that a button of the grid shows.
    static int UnitOf(const UIGummySelectButton& button);
    void ShowPicked(int unit, bool picked);
    /// Leaves the unit's place empty until the grid is filled again.
    void HideUnit(int unit);
    /// Where the unit's cell is, or would be were it in view.
    Vector3 UnitPosition(int unit) const;
    void OnCellSelected(const std::string& gummyId, Handle<UIGummySelectButton> button) const;

private:
    FeedGummyEntry& Entry(int unit);
    const FeedGummyEntry& Entry(int unit) const;
    Handle<FeedGummyCell> VisibleCell(int unit) const;
    void Relist();

    Handle<SceneObject> selectButtonPrefab;
    Handle<DynamicGrid> gummyGrid;
    Handle<ScrollView> gummyScroller;
    Handle<SceneObject> noGummiesObj;
    UIGummySelectButton::OnSelect onSelect;
    std::string heroTag;
    /// In the grid's order.
    std::vector<FeedGummyEntry> entries;
    /// Where each unit is in `entries`; `npos` once forgotten.
    std::vector<size_t> placeOfUnit;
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
