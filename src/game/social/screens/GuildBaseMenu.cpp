/*
 * Shows one of three guild lists in a single grid and switches between them by tab. Show builds
 * the search bar and tabs for either joining or browsing, then ActivateProvider makes a list
 * current, redraws the grid from it and asks it for its data. The provider answers through
 * OnProviderDataChanged, which redraws again if that list is still the current one. Hide removes
 * the search bar and tabs but keeps the jump buttons.
 */
#include "game/social/screens/GuildBaseMenu.h"

#include "game/social/screens/GuildCreateMenu.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/widgets/SetActiveAnimated.h"

namespace glimmets
{

REGISTER_MENU(GuildBaseMenu, MenuBase, "UI/Menus/Guilds/GuildBaseMenu");

void GuildBaseMenu::Describe(Type<GuildBaseMenu>& type)
{
    type.Field("searchNavPrefab", &GuildBaseMenu::searchNavPrefab);
    type.Field("searchForJoinNavPrefab", &GuildBaseMenu::searchForJoinNavPrefab);
    type.Field("tabsPrefab", &GuildBaseMenu::tabsPrefab);
    type.Field("tabsForJoinPrefab", &GuildBaseMenu::tabsForJoinPrefab);
    type.Field("jumpNavPrefab", &GuildBaseMenu::jumpNavPrefab);
    type.Field("dynamicGrid", &GuildBaseMenu::dynamicGrid);
    type.Field("scrollView", &GuildBaseMenu::scrollView);
    type.Field("suggestionsProvider", &GuildBaseMenu::suggestionsProvider);
    type.Field("topGuildsProvider", &GuildBaseMenu::topGuildsProvider);
    type.Field("topPlayersProvider", &GuildBaseMenu::topPlayersProvider);
    type.Field("finderGroup", &GuildBaseMenu::finderGroup);
}

void GuildBaseMenu::Show(const MenuContext& context)
{
    // A null context, or one of another type, casts to null and gives the ordinary mode.
    const auto own = std::dynamic_pointer_cast<Context>(context);
    const bool joinMode = own && own->JoinMode;
    searchNavInstance = NavStack::InstantiateAndPushNav(joinMode ? searchForJoinNavPrefab : searchNavPrefab);
    searchNavInstance->SubscribeToCreateButton({this, &GuildBaseMenu::OnCreateClicked});

    tabsNavInstance = Instantiate(joinMode ? tabsForJoinPrefab : tabsPrefab, GetTransform());
    SetActiveAnimated(tabsNavInstance->GetObject(), true);
    tabsNavInstance->OnTabChanged = {this, &GuildBaseMenu::OnTabChanged};

    if (!jumpNavInstance)
        jumpNavInstance = Instantiate(jumpNavPrefab, GetTransform());
    jumpNavInstance->GetObject().SetActive(false);
    jumpNavInstance->OnJumpTopRanked = {this, &GuildBaseMenu::OnJumpTopRanked};
    jumpNavInstance->OnJumpMyRank = {this, &GuildBaseMenu::OnJumpMyRank};

    // ActivateProvider does nothing for the list that is already current, so without this a second
    // Show could skip the redraw and the request for data.
    activeListProvider = nullptr;
    ActivateProvider(joinMode ? suggestionsProvider : topGuildsProvider);
}

MenuContext GuildBaseMenu::Hide()
{
    NavStack::KillNav(tabsNavInstance);
    NavStack::KillNav(searchNavInstance);
    return MenuBase::Hide();
}

void GuildBaseMenu::ActivateProvider(const Handle<GuildListProvider>& provider)
{
    if (!provider || provider == activeListProvider)
        return;
    // Must be set before RedrawList, as the grid gets its rows through this pointer, and before
    // Activate, whose call to OnProviderDataChanged may come at once and is ignored for any other
    // list.
    activeListProvider = provider;
    scrollView->padding.top = static_cast<float>(provider->ScrollListTopPadding());
    finderGroup->SetActive(provider == suggestionsProvider);
    SetActiveAnimated(jumpNavInstance->GetObject(), provider != suggestionsProvider);
    RedrawList();
    provider->Activate(*this);
}

void GuildBaseMenu::OnTabChanged(GuildBaseTabs::TabType tab)
{
    using enum GuildBaseTabs::TabType;
    ActivateProvider(tab == Suggestions ? suggestionsProvider
                     : tab == TopGuilds ? topGuildsProvider
                                        : topPlayersProvider);
}

void GuildBaseMenu::OnCreateClicked()
{
    MenuManager::Instance().Push<GuildCreateMenu>();
}

void GuildBaseMenu::OnProviderDataChanged(const GuildListProvider& provider)
{
    if (&provider == activeListProvider.Get())
        RedrawList();
}

void GuildBaseMenu::RedrawList()
{
    dynamicGrid->ReloadData();
    scrollView->ResetPosition();
}

void GuildBaseMenu::ScrollToIndex(int targetIndex)
{
    if (targetIndex < 0 || targetIndex >= dynamicGrid->CellsCount())
        return;
    // Starts from the top, since the move is relative: a cell whose YMax is -300 gives a move of
    // +300. The last call is there for rows near the end, where the full move could pass the
    // list's bounds.
    scrollView->ResetPosition();
    scrollView->MoveRelative({0, -dynamicGrid->GetCellRect(targetIndex).YMax(), 0});
    scrollView->RestrictWithinBounds(true);
}

} // namespace glimmets
