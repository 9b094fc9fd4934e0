/*
 * Builds the information screen of the current or previous event as a list of entries, each
 * pairing a prefab with the data its card expects. OnPrepare must come first: it picks the event
 * and loads the banner. Show then settles the context, and Redraw rebuilds the list and has the
 * grid reload from it.
 */
#include "game/social/events/info/GuildEventInfoMenu.h"

#include "engine/render/Texture.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/tables/VirtualItemDatabaseItem.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/events/info/GuildEventCards.h"

namespace glimmets
{
namespace
{

// An event without a banner of this size gives an empty path, which both callers take as nothing
// to load or show.
std::string BannerOf(const GuildEvent& event)
{
    return event.GetBanner(GuildEvent::BannerSize::XLarge).value_or("");
}

} // namespace

REGISTER_MENU(GuildEventInfoMenu, MenuBase, "UI/Menus/GuildEvents/InfoMenu");

void GuildEventInfoMenu::Describe(Type<GuildEventInfoMenu>& type)
{
    type.Field("bannerTexture", &GuildEventInfoMenu::bannerTexture);
    type.Field("scrollView", &GuildEventInfoMenu::scrollView);
    type.Field("dynamidGrid", &GuildEventInfoMenu::dynamidGrid);
    type.Field("introCardPrefab", &GuildEventInfoMenu::introCardPrefab);
    type.Field("rewardHeaderPrefab", &GuildEventInfoMenu::rewardHeaderPrefab);
    type.Field("rewardTierPrefab", &GuildEventInfoMenu::rewardTierPrefab);
    type.Field("alertCardPrefab", &GuildEventInfoMenu::alertCardPrefab);
    type.Field("currencyDetailsCardPrefab", &GuildEventInfoMenu::currencyDetailsCardPrefab);
    type.Field("storeCardPrefab", &GuildEventInfoMenu::storeCardPrefab);
}

Routine GuildEventInfoMenu::OnPrepare(MenuContext, Callback doAbort)
{
    // Redraw dereferences the event without a test, so a missing one has to abort here, before
    // Show.
    event = GuildEventManager::Instance().GetCurrentOrPreviousEvent();
    if (!event)
        co_return doAbort();
    const std::vector<std::string> banner{BannerOf(*event)};
    if (!banner.front().empty())
        co_await AssetsRegistrar::LoadAssetsRoutine(this, banner);
}

void GuildEventInfoMenu::OnDestroy()
{
    // The banner was loaded with this menu as its owner, so the same key releases it.
    AssetsRegistrar::UnloadBucket(this);
}

void GuildEventInfoMenu::Show(const MenuContext& contextData)
{
    // The cast gives null for a missing context and for one of another type. An empty context then
    // steps in, because Redraw reads its GuildSummary.
    context = std::dynamic_pointer_cast<Context>(contextData);
    if (!context)
        context = std::make_shared<Context>();
    Redraw();
}

void GuildEventInfoMenu::Redraw()
{
    if (const std::string banner = BannerOf(*event); !banner.empty())
        bannerTexture->SetMainTexture(VAMAPI::GetAsset<Texture>(banner));

    // Assigning drops the earlier rows, so repeated redraws do not pile up. The position in the
    // list is the grid's data index. The data must have the very type its card is declared with,
    // as it travels in a std::any, which converts nothing.
    entries = {{introCardPrefab, event}, {rewardHeaderPrefab, std::monostate()}};
    int index = 0;
    for (const RewardTierDTO& tier : event->PlayerRewards())
        entries.push_back({rewardTierPrefab, GuildEventRewardTierCard::ContextData{++index, tier}});
    entries.push_back({alertCardPrefab, event->EndTime()});
    AddItemCard(event->EventKeyInventoryId(), "GUILD_EVENT_KEY_HINT");
    AddItemCard(event->EventCurrencyInventoryId(), "GUILD_EVENT_CURR_HINT");
    entries.push_back({storeCardPrefab, context->GuildSummary});

    // Comes once the list is complete, because the grid takes its count, data and prefabs from it.
    dynamidGrid->ReloadData();
    scrollView->ResetPosition();
}

void GuildEventInfoMenu::AddItemCard(const std::string& itemId, std::string_view hintLocKey)
{
    const VirtualItemData& item = Database::Instance().GetItem<VirtualItemDatabaseItem>().Get(itemId);
    entries.push_back({currencyDetailsCardPrefab,
                       GuildEventCurrencyDetailCard::ContextData{item.tag, item.GetLocalizedName(),
                                                                 LocalizeUtils::GetString(hintLocKey),
                                                                 Game::user()->GetInventoryAmount(itemId)}});
}

} // namespace glimmets
