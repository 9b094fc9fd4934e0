#pragma once

#include "engine/widgets/scroll/ScrollView.h"
#include "game/ui/grids/DynamicContent.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class DynamicGrid;
class HubBankNav;
class NavStackCard;
class PurchaseOfferGroup;

/// The store screen: every offer group as a heading and rows of offers, in one long list.
class UIStore : public MenuBase, public DynamicContent::IDataSource
{
public:
    struct Context : MenuContextData
    {
        explicit Context(std::string scrollToGroup = {}) : scrollToGroup(std::move(scrollToGroup)) {}

        std::string scrollToGroup;
    };

    // The groups that other screens lead to.
    static constexpr const char* StaminaGroup = "Gumption";
    static constexpr const char* HardCurrencyGroup = "hardCurrency";

    static void Describe(Type<UIStore>& type);
    /// Rows of two until the rest fills rows of three.
    static int NextRowLength(int remaining) { return remaining % 3 == 0 ? 3 : std::min(remaining, 2); }

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    void CreateStoreFront();
    /// Changes nothing for a group that is not listed.
    void ScrollToOfferGroup(const std::string& groupId);

    int DataCount() const override { return int(dataItems.size()); }
    std::any GetDataForIndex(int index) const override { return dataItems.at(size_t(index)).context; }
    Handle<SceneObject> GetPrefabForDataIndex(int index) const override { return dataItems.at(size_t(index)).prefab; }

private:
    struct DataItem
    {
        Handle<SceneObject> prefab;
        std::any context;
        /// The id of its offer group.
        std::string offerID;
    };

    void AddGroup(const PurchaseOfferGroup& group);
    void OnShowCard(Handle<NavStackCard> card);

    Handle<ScrollView> scrollView;
    Handle<DynamicGrid> grid;
    Handle<SceneObject> eventBannerPrefab, eventHeaderPrefab, subHeaderPrefab, twoOfferPrefab, threeOfferPrefab;
    Handle<NavStackCard> guildBankPrefab, guildBank;
    Handle<HubBankNav> bankNavRef;
    std::vector<DataItem> dataItems;
};

} // namespace glimmets
