#pragma once

#include "game/Prelude.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{

struct RequestNewAdvertisementResponsePayload;

/// Keeps the adverts that the server has chosen, one for each location, and opens each as it arrives.
class AdvertManager : public Singleton<AdvertManager>
{
public:
    struct AdvertData
    {
        bool hasAdvert = false;
        /// Selects the template.
        std::string advertID;
        /// What the advert is about.
        std::vector<std::string> virtualItems;
    };

    /// The preference that says that a demonstration has reset the player.
    static constexpr const char* ResetPreference = "resetPlaytestData";

    /// Asks the server which locations have adverts.
    void Init();
    /// That of the running guild event, else of the next, else of the last, if the server lists it.
    void ShowGuildEvent();
    bool GuildEventAdvertRequested() const { return guildEventAdvertRequested; }

    /// Null until the location's advert has arrived.
    const AdvertData* GetAdvert(const std::string& eventId) const;
    bool HasAdvert(const std::string& eventId) const { return GetAdvert(eventId) != nullptr; }
    void AddAdvert(const std::string& eventId);
    void AddAdvert(const std::string& eventId, AdvertData advertData)
    {
        possibleAdverts[eventId] = std::move(advertData);
    }
    void AddAdvertisements(const std::vector<std::string>& eventIds);
    void AwardRandomHero();
    /// After a demonstration's reset, offers the demo account.
    void ResetPlayerData();

private:
    void OnAdvertRequestComplete(const std::string& eventId, const RequestNewAdvertisementResponsePayload& reply);

    OrderedMap<std::string, AdvertData> possibleAdverts;
    std::vector<std::string> eventIDs;
    bool guildEventAdvertRequested = false;
};

} // namespace glimmets
