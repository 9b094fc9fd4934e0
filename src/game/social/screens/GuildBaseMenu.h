/*
 * Declares a menu that is the data source of its own grid. The grid's questions about rows go on
 * to the active provider, so changing activeListProvider changes the whole list, and the grid must
 * be reloaded after it. Show picks the search bar and tabs from pairs of prefabs, one for joining
 * and one for browsing.
 */
#pragma once

#include "game/social/screens/GuildListProvider.h"
#include "game/social/screens/GuildNavs.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

/// The list of guilds: those to join for a player who has none, and the event's leaderboards.
class GuildBaseMenu : public MenuBase, public DynamicContent::IDataSource
{
public:
    static void Describe(Type<GuildBaseMenu>& type);

    struct Context : MenuContextData
    {
        explicit Context(bool joinMode) : JoinMode(joinMode) {}

        bool JoinMode;
    };

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;

    void OnProviderDataChanged(const GuildListProvider& provider);

    int DataCount() const override { return activeListProvider ? activeListProvider->DataCount() : 0; }
    // Needs an active provider. With none, DataCount is 0, so there is no index to ask for.
    std::any GetDataForIndex(int index) const override { return activeListProvider->GetDataForIndex(index); }
    Handle<SceneObject> GetPrefabForDataIndex(int index) const override
    {
        return activeListProvider->GetPrefabForDataIndex(index);
    }

private:
    void ActivateProvider(const Handle<GuildListProvider>& provider);
    void OnTabChanged(GuildBaseTabs::TabType tab);
    void OnCreateClicked();
    void RedrawList();
    void OnJumpTopRanked() { ScrollToIndex(0); }
    // Both a missing provider and a player without a row give -1, which ScrollToIndex ignores.
    void OnJumpMyRank() { ScrollToIndex(activeListProvider ? activeListProvider->GetMyRankIndex() : -1); }
    void ScrollToIndex(int targetIndex);

    Handle<SearchNav> searchNavPrefab;
    Handle<SearchNav> searchForJoinNavPrefab;
    Handle<GuildBaseTabs> tabsPrefab;
    Handle<GuildBaseTabs> tabsForJoinPrefab;
    Handle<GuildLeaderboardJumpNav> jumpNavPrefab;
    Handle<DynamicGrid> dynamicGrid;
    Handle<ScrollView> scrollView;
    Handle<GuildListProvider> suggestionsProvider;
    Handle<GuildListProvider> topGuildsProvider;
    Handle<GuildListProvider> topPlayersProvider;
    /// The other ways into a guild, shown with the suggestions.
    Handle<SceneObject> finderGroup;
    Handle<SearchNav> searchNavInstance;
    Handle<GuildBaseTabs> tabsNavInstance;
    // Made at the first Show and kept through Hide, unlike the two above.
    Handle<GuildLeaderboardJumpNav> jumpNavInstance;
    Handle<GuildListProvider> activeListProvider;
};

} // namespace glimmets
