/*
 * Fills the kinds of cell that the store list is made of, each from the item data it was given.
 * Banners load their picture asynchronously, event headers count down and report the end of their
 * event, and rows hand their offers to the merchandise buttons.
 */
#include "game/store/ui/UIStoreItems.h"

#include "engine/render/Texture.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/foundation/TimeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/net/services/EventScheduleService.h"
#include "game/store/ui/UIMerchandiseButton.h"

namespace glimmets
{

REGISTER_TYPE(UIStoreItemEventBanner, Component);
REGISTER_TYPE(UIStoreItemEventHeader, Component);
REGISTER_TYPE(UIStoreItemSubHeader, Component);
REGISTER_TYPE(UIStoreItemRow, Component);

void UIStoreItemEventBanner::Describe(Type<UIStoreItemEventBanner>& type)
{
    type.Field("banner", &UIStoreItemEventBanner::banner);
}

void UIStoreItemEventBanner::Fill()
{
    AssetsRegistrar::LoadAsset(this, item.bannerPath,
                               {this, [this] { banner->SetMainTexture(VAMAPI::GetAsset<Texture>(item.bannerPath)); }});
}

// Releases what Fill loaded, which was registered under this object.
void UIStoreItemEventBanner::OnDestroy()
{
    AssetsRegistrar::UnloadBucket(this);
}

void UIStoreItemEventHeader::Describe(Type<UIStoreItemEventHeader>& type)
{
    type.Field("header", &UIStoreItemEventHeader::header);
    type.Field("timer", &UIStoreItemEventHeader::timer);
}

void UIStoreItemEventHeader::Fill()
{
    header->SetText(item.header);
    // Cleared so that no earlier time is seen until Update writes the current one.
    timer->SetText("");
}

void UIStoreItemEventHeader::Update()
{
    const std::optional<EventStatus> status = NetworkManager::EventSchedule()->GetStatus(item.scheduleName);
    if (status && status->isActive)
        return timer->SetText(TimeUtils::FormatTimerAsCompact(status->timeToStatusChange, 2, false));
    timer->SetText("");
    // Reached on each update while the event is missing or inactive, not just once. The store's
    // rebuild drops this header from the list.
    item.onScheduleExpired();
}

void UIStoreItemSubHeader::Describe(Type<UIStoreItemSubHeader>& type)
{
    type.Field("header", &UIStoreItemSubHeader::header);
}

void UIStoreItemRow::Describe(Type<UIStoreItemRow>& type)
{
    type.Field("offerButtons", &UIStoreItemRow::offerButtons);
}

void UIStoreItemRow::Fill()
{
    // Goes through the buttons and not the offers, so that spare buttons are cleared as well. A
    // row of one offer in a two-button prefab passes null to the second, and Initialize hides it.
    for (size_t i = 0; i < offerButtons.size(); ++i)
        offerButtons[i]->Initialize(i < item.offers.size() ? item.offers[i] : nullptr);
}

} // namespace glimmets
