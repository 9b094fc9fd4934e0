// The portals screen: a card for each pull set on offer.
#pragma once

#include "game/assets/AssetsRegistrar.h"
#include "game/ui/grids/DynamicContent.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class ScrollView;
} // namespace engine

namespace glimmets
{

class DynamicGrid;

class PortalPullMenu : public MenuBase, public DynamicContent::IDataSource
{
public:
    struct Context : MenuContextData
    {
        explicit Context(std::string portal) : portalToView(std::move(portal)) {}

        std::string portalToView;
    };

    static void Describe(Type<PortalPullMenu>& type);

    /// Gives a first free pull of each set.
    Routine OnPrepare(MenuContext context, Callback doAbort) override;
    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    // A pull hides these parts through the card's delegate, and the card does not show them again
    // itself. They come back here, when the focus returns to this menu.
    void OnGainFocus(const MenuContext&) override { HideForSequence(false); }

    int DataCount() const override;
    std::any GetDataForIndex(int index) const override;
    // All sets share one prefab, which is empty until OnPrepare has loaded it.
    Handle<SceneObject> GetPrefabForDataIndex(int) const override { return cardPrefab; }

    void HideForSequence(bool hide) const;
    // Takes the scroll position as a fraction from 0 to 1 and spreads it evenly over the pips,
    // whatever the number of cards.
    void UpdatePip(float fraction) const;
    // Lights one pip and turns the others off. An index outside the list turns them all off.
    void SetPip(int index) const;

private:
    void OnScrolled() const;

    std::string portalPullCardPath;
    Handle<ScrollView> scrollView;
    Handle<DynamicGrid> contentGrid;
    std::vector<Handle<SceneObject>> onPips, toHideDuringSequence;
    Handle<SceneObject> cardPrefab;
};

} // namespace glimmets
