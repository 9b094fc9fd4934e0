// One gummy in a grid. Grids sort their cells by name, so the cell names itself for the order wanted.
#pragma once

#include "game/items/gummies/ui/UIGummySelect.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class UIGummySelectButton : public Component
{
public:
    using OnSelect = Delegate<void(const std::string& gummyId, Handle<UIGummySelectButton> cell)>;

    static void Describe(Type<UIGummySelectButton>& type);

    /// Destroys the cell for a gummy that is not defined.
    void Init(const std::string& gummyId, bool isOverflow);
    /// A free slot, which takes no taps.
    void InitEmptyButton();
    void ShowGummyInfoPopup() const;
    /// Where a gummy goes on the gummy screen: the tag of its group, and the name that orders it there.
    struct SortPlace
    {
        std::string tag;
        std::string name;
    };
    static SortPlace SortParameter(const std::string& gummyId, UIGummySelect::ESort order);
    /// Those with a bonus for the hero come first, and then the most nourishing.
    void SetSortParameterForHero(const std::string& heroTag);
    /// The name that the cell of a defined gummy takes for that hero.
    static std::string HeroSortName(const std::string& gummyId, const std::string& heroTag);
    void ShowBorder(bool show) const;
    void ShowSelectedBG(bool show) const;
    void ShowBonusEffect(bool show) const;
    void OnClicked();

    /// Empty for a free slot.
    const std::string& GummyID() const { return id; }

    Event<const std::string&, Handle<UIGummySelectButton>> onSelect;

private:
    static constexpr int mostXp = 100000;

    void OnDestroy() override;
    void Reset(bool isFreeSlot);

    Handle<SceneObject> border, selectedBG, bonusEffect;
    Handle<Transform> orbLocator, shardLocator;
    Handle<Label> nameLabel;
    Handle<Label> infoLabel;
    Handle<SceneObject> model;
    std::string id;
};

} // namespace glimmets
