// The scrolling list of hero cards: the player's own, or the whole collection, in an order that the player picks and
// that is kept from run to run.
#pragma once

#include "game/foundation/collections/Deferred.h"
#include "game/heroes/list/IHeroButton.h"

namespace engine
{
class Label;
class ScrollView;
} // namespace engine

namespace glimmets
{

class DynamicGrid;

class UIHeroSelect : public Component, public DynamicContent::IDataSource
{
public:
    using ESort = FullListSort::ESort;

    static constexpr ESort DefaultSort = ESort::LEVEL;

    static void Describe(Type<UIHeroSelect>& type);
    /// Whether the player has the shards for it.
    static bool IsUpgradableToStar(const std::string& actorTag, int aimedStar);
    static bool AreAnyHeroesAvailableForSummon();

    int DataCount() const override { return int(SortedHeroes().size()); }
    std::any GetDataForIndex(int index) const override;
    Handle<SceneObject> GetPrefabForDataIndex(int) const override { return cellPrefab; }

    std::vector<std::string> GetHeroList() const;
    void CycleSortMode();
    void Refresh();
    /// In squad mode, marks the cards of the heroes that the squad holds.
    void MarkSquad(std::vector<std::string> heroTags);

    /// In squad mode, with the tag of the hero that was tapped.
    Event<const std::string&> OnSquadHeroSelected;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    const std::vector<SortableHero>& SortedHeroes() const;
    void DropSorters() { sorters.reset(); }
    void LayOutScrollArea();
    void OnCardTapped(const std::string& heroTag) const;

    Handle<SceneObject> cellPrefab;
    Handle<Label> sortLabel;
    Handle<ScrollView> heroScroller;
    Handle<DynamicGrid> heroMultiGrid;
    bool squadMode = false;
    bool isCollection = false;
    /// The list is the screen less `topMargin`, raised from its foot by `shadowMargin`.
    int topMargin = 226;
    int shadowMargin = 54;
    ESort currentSort = DefaultSort;
    std::vector<std::string> squadHeroes;
    mutable std::optional<DeferrableDictionary<ESort, FullListSort>> sorters;
};

} // namespace glimmets
