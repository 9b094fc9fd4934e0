/*
 * Requests adverts from the server, stores the replies by location and opens the advert menu for
 * them. Init fetches the list of locations, which ShowGuildEvent consults, so guild event adverts
 * appear only after that reply. Other requests go out without consulting the list. The demo advert
 * is built locally and needs no server.
 */
#include "game/adverts/AdvertManager.h"

#include "engine/core/Strings.h"
#include "engine/io/Preferences.h"
#include "game/adverts/AdvertMenu.h"
#include "game/adverts/AdvertisementService.h"
#include "game/net/NetworkManager.h"
#include "game/social/events/GuildEventManager.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{

constexpr const char* HeroLocation = "HERO";
constexpr const char* DemoLocation = "Test";

std::string GuildEventLocation()
{
    const GuildEventManager& events = GuildEventManager::Instance();
    if (events.GetCurrentEvent())
        return "GUILDEVENTLIVE";
    if (events.GetNextEvent())
        return "GUILDEVENTPREVIEW";
    return events.GetPreviousEvent() ? "GUILDEVENTENDED" : "";
}

void Open(const std::string& location)
{
    MenuManager::Instance().Push<AdvertMenu>(std::make_shared<AdvertMenu::Context>(location),
                                             MenuManager::Options::None);
}

} // namespace

void AdvertManager::Init()
{
    NetworkManager::advertisementService()->RetrieveAdvertisementEvents(
        {this, [this](const RetrieveAdvertisementEventsResponsePayload& reply) {
             // A failed reply leaves the earlier list in place.
             if (reply.success)
                 eventIDs = reply.eventIds;
         }});
}

void AdvertManager::ShowGuildEvent()
{
    const std::string location = GuildEventLocation();
    if (std::ranges::count(eventIDs, location) == 0)
        return;
    // An advert that has already arrived opens at once, without another request and without
    // setting the flag below.
    if (HasAdvert(location))
        return Open(location);
    guildEventAdvertRequested = true;
    AddAdvert(location);
}

const AdvertManager::AdvertData* AdvertManager::GetAdvert(const std::string& eventId) const
{
    const AdvertData* advert = possibleAdverts.Find(eventId);
    // An entry may be only a placeholder for a pending or failed request, so its presence alone is
    // not enough.
    return advert && advert->hasAdvert ? advert : nullptr;
}

void AdvertManager::AddAdvert(const std::string& eventId)
{
    // Stores a placeholder with hasAdvert false before the request goes out. It also replaces an
    // advert already held, so the location counts as having none until a reply succeeds.
    AddAdvert(eventId, {});
    NetworkManager::advertisementService()->RequestNewAdvertisement(
        {this, [this, eventId](
                   const RequestNewAdvertisementResponsePayload& reply) { OnAdvertRequestComplete(eventId, reply); }},
        eventId);
}

void AdvertManager::OnAdvertRequestComplete(const std::string& eventId,
                                            const RequestNewAdvertisementResponsePayload& reply)
{
    // The placeholder stays, so HasAdvert remains false and a later call can ask again.
    if (!reply.success || reply.assetID.empty())
        return;
    AddAdvert(eventId, {true, reply.assetID, {reply.virtualItemID}});
    Open(Strings::ToUpper(reply.assetID));
}

void AdvertManager::AddAdvertisements(const std::vector<std::string>& eventIds)
{
    for (const std::string& eventId : eventIds)
        AddAdvert(eventId);
}

void AdvertManager::AwardRandomHero()
{
    // Asks only while the stored count is 0 and no hero advert is held.
    if (Preferences::GetInt("receivedRandomHeroes") == 0 && !HasAdvert(HeroLocation))
        AddAdvert(HeroLocation);
}

void AdvertManager::ResetPlayerData()
{
    if (Preferences::GetInt(ResetPreference) != 1)
        return;
    // Filled in directly, so HasAdvert is true at once and the menu can open in this same call.
    if (!HasAdvert(DemoLocation))
        AddAdvert(DemoLocation, {true, "ExecDemoAdvert", {}});
    Open(DemoLocation);
}

} // namespace glimmets
