/*
 * Builds the store as one flat list of cells and keeps it up to date while the screen is open.
 * CreateStoreFront turns the offer groups into dataItems, from which the grid gets its count, data
 * and prefabs by index. It runs on opening, when the purchase manager's contents change and when
 * an event's schedule expires. Show also takes over part of the navigation and subscribes to two
 * events, which Hide undoes.
 */
#include "game/store/ui/UIStore.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/net/services/EventScheduleService.h"
#include "game/store/PurchaseManager.h"
#include "game/store/ui/UIStoreItems.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/hub/HubNavs.h"

namespace glimmets
{

REGISTER_MENU(UIStore, MenuBase, "UI/Store/Store");

void UIStore::Describe(Type<UIStore>& type)
{
    type.Field("scrollView", &UIStore::scrollView);
    type.Field("grid", &UIStore::grid);
    type.Field("eventBannerPrefab", &UIStore::eventBannerPrefab);
    type.Field("eventHeaderPrefab", &UIStore::eventHeaderPrefab);
    type.Field("subHeaderPrefab", &UIStore::subHeaderPrefab);
    type.Field("twoOfferPrefab", &UIStore::twoOfferPrefab);
    type.Field("threeOfferPrefab", &UIStore::threeOfferPrefab);
    type.Field("guildBankPrefab", &UIStore::guildBankPrefab);
}

void UIStore::Show(const MenuContext& context)
{
    CreateStoreFront();
    // Comes after the list is built, because the group is looked up in dataItems. A menu opened
    // with no store context stays at the top.
    if (const auto storeContext = std::dynamic_pointer_cast<Context>(context))
        ScrollToOfferGroup(storeContext->scrollToGroup);
    Game::purchaseManager()->OnContentsChanged += {this, &UIStore::CreateStoreFront};

    guildBank = NavStack::InstantiateAndPushNav(guildBankPrefab);
    const Handle<NavStack> navStack = GlobalUI::Instance().GetNavStack();
    // The bank card may already be there, so it is handled once by hand; the subscription covers
    // cards shown later.
    OnShowCard(navStack->FindCard<HubBankNav>());
    navStack->OnShowCard += {this, &UIStore::OnShowCard};
}

MenuContext UIStore::Hide()
{
    if (PurchaseManager* store = Game::purchaseManager())
        store->OnContentsChanged.RemoveAll(this);
    if (guildBank)
        NavStack::KillNav(guildBank);
    // Gives back the button that OnShowCard hid on the bank card.
    if (bankNavRef)
        bankNavRef->ShowStoreButton(true);
    GlobalUI::Instance().GetNavStack()->OnShowCard.RemoveAll(this);
    return MenuBase::Hide();
}

void UIStore::OnShowCard(Handle<NavStackCard> card)
{
    if (const Handle<HubBankNav> bank = card.As<HubBankNav>())
    {
        bankNavRef = bank;
        bank->ShowStoreButton(false);
    }
}

// Rebuilds the whole list, so a change of contents also sends the player back to the top.
void UIStore::CreateStoreFront()
{
    dataItems.clear();
    for (const PurchaseOfferGroup& group : Game::purchaseManager()->OfferGroups())
        AddGroup(group);
    grid->ReloadData();
    scrollView->ResetPosition();
}

void UIStore::AddGroup(const PurchaseOfferGroup& group)
{
    // Each cell carries its group's id, which is how ScrollToOfferGroup finds where the group
    // begins.
    const auto add = [&](const Handle<SceneObject>& prefab, std::any context) {
        dataItems.push_back({prefab, std::move(context), group.Id()});
    };
    if (group.IsEvent())
    {
        const auto status = NetworkManager::EventSchedule()->GetStatus(group.EventScheduleName());
        // An event that is unknown or not running adds nothing at all, neither headings nor
        // offers.
        if (!status || !status->isActive)
            return;
        add(eventBannerPrefab, StoreBannerData{group.Element(), group.EventBannerName()});
        // The header calls back when its event ends. The rebuild then meets the check above and
        // leaves the group out.
        add(eventHeaderPrefab, StoreEventData{group.Element(),
                                              LocalizeUtils::GetString(group.EventHeaderText()),
                                              group.EventScheduleName(),
                                              {this, &UIStore::CreateStoreFront}});
    }
    add(subHeaderPrefab, StoreHeaderData{group.Element(), LocalizeUtils::GetString(group.SubHeaderText())});
    for (auto next = group.Offers().begin(); next != group.Offers().end();)
    {
        // With 7 offers the rows are 2, 2 and 3; with 4 they are 2 and 2. The length never exceeds
        // what remains, so next cannot pass the end. A single offer gives a row of 1, which uses
        // the two-offer prefab.
        const int length = NextRowLength(int(group.Offers().end() - next));
        add(length == 3 ? threeOfferPrefab : twoOfferPrefab, StoreRowData{group.Element(), {next, next + length}});
        next += length;
    }
}

void UIStore::ScrollToOfferGroup(const std::string& groupId)
{
    // Finds the group's first cell, which is the banner for an event and the sub-header otherwise.
    const auto first = std::ranges::find(dataItems, groupId, &DataItem::offerID);
    if (first == dataItems.end())
        return;
    const Rect cell = grid->GetCellRect(int(first - dataItems.begin()));
    // MoveRelative counts from the current position, so the view has to be at the top first. A
    // cell whose YMax is -300 then gives a move of +300.
    scrollView->ResetPosition();
    scrollView->MoveRelative({0, -cell.YMax(), 0});
    // Pulls the view back when the group is too near the end of the list to reach the top.
    scrollView->RestrictWithinBounds(true);
}

} // namespace glimmets
