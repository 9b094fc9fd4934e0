// The requests and replies of the guild-event endpoints.
#pragma once

#include "game/maps/records/TileRecords.h"
#include "game/net/transactions/VirtualItemChangeResponse.h"
#include "game/social/events/GuildEventRecords.h"

namespace glimmets
{

/// The codes in the `error` of a reply.
namespace GuildEventError
{
constexpr int GuildMismatch = 100;
constexpr int PlayerNotInAGuild = 105;
constexpr int MissionNotFound = 200;
constexpr int EventNotFound = 300;
constexpr int EventNotCurrent = 305;
constexpr int SocialNodeNotFound = 400;
constexpr int SocialNodeMismatch = 405;
constexpr int SocialNodeAlreadyActive = 410;
constexpr int SocialNodeNotEnoughCurrency = 415;
} // namespace GuildEventError

struct GetGuildEventsRequest
{
    static void Describe(Type<GetGuildEventsRequest>& type);

    // Stays 0 until the first reply; after that GuildEventManager sends the updateTime of the last
    // reply, against which the server can leave out what has not changed.
    std::int64_t lastUpdateTime = 0;
};

/// A list is absent when nothing in it has changed.
struct GetGuildEventsResponse
{
    static void Describe(Type<GetGuildEventsResponse>& type);

    // Absent keeps the events already held; present but empty replaces them with none.
    std::optional<std::vector<GuildEventDTO>> events;
    // Applied to the current event's boss. It counts as damage only if its encounterID is that of
    // the current encounter and the points differ.
    std::optional<BossMobEncounterDTO> currentBossMob;
    std::optional<std::vector<GuildEventSocialNodeDTO>> socialNodes;
    std::optional<std::vector<NodeProgressDTO>> nodeProgress;
    // Comes back to the server as lastUpdateTime of the next request.
    std::int64_t updateTime = 0;
};

using GetGuildEventsResponsePayload = GetGuildEventsResponse;

struct ActivateSocialNodeRequest
{
    static void Describe(Type<ActivateSocialNodeRequest>& type);

    int eventID = 0;
    std::string nodeID;
};

struct ActivateSocialNodeResponse
{
    static void Describe(Type<ActivateSocialNodeResponse>& type);

    std::optional<ErrorDTO> error;
    std::string startTime;
    std::string endTime;
    std::vector<VirtualItemDTO> modifiedItems;
};

// The reply without its modifiedItems. Three outcomes can be told apart: an error, a window with a
// start time, or neither, which means cancelled. A success must therefore carry a start time, or
// WasCancelled would report it as given up.
struct ActivateSocialNodeResponsePayload
{
    /// Whether the player gave up on a failed connection, so that there is neither an error nor a window.
    bool WasCancelled() const { return !error && startTime.empty(); }

    std::optional<ErrorDTO> error;
    std::string startTime;
    std::string endTime;
};

struct RefreshSocialNodesRequest
{
    static void Describe(Type<RefreshSocialNodesRequest>& type);

    int guildID = 0;
    int eventID = 0;
};

struct RefreshSocialNodesResponse
{
    static void Describe(Type<RefreshSocialNodesResponse>& type);

    std::optional<ErrorDTO> error;
    // These are GuildEventSocialNode, a different type from the GuildEventSocialNodeDTO that the
    // poll brings and GuildEvent stores.
    std::vector<GuildEventSocialNode> nodes;
};

using RefreshSocialNodesResponsePayload = RefreshSocialNodesResponse;

struct RefreshBossMobNodeRequest
{
    static void Describe(Type<RefreshBossMobNodeRequest>&) {}
};

struct RefreshBossMobNodeResponse
{
    static void Describe(Type<RefreshBossMobNodeResponse>& type);

    std::optional<ErrorDTO> error;
    // Optional apart from the error, so check it even when there is no error.
    std::optional<BossMobEncounterDTO> bossMobEncounter;
};

using RefreshBossMobNodeResponsePayload = RefreshBossMobNodeResponse;

struct GetGuildTilesRequest
{
    static void Describe(Type<GetGuildTilesRequest>&) {}
};

struct GetGuildTileDetailsResponse
{
    static void Describe(Type<GetGuildTileDetailsResponse>& type);

    std::vector<GuildTileDetailDTO> TileDetails;
};

struct GetGuildTileDetailsResponsePayload
{
    GetGuildTileDetailsResponsePayload() = default;
    // Copies only the tiles; success stays false until it is set separately.
    explicit GetGuildTileDetailsResponsePayload(const GetGuildTileDetailsResponse& response)
        : TileDetails(response.TileDetails)
    {
    }

    // Tells a failed request from a reply with no tiles, since the list is empty in both.
    bool success = false;
    std::vector<GuildTileDetailDTO> TileDetails;
};

} // namespace glimmets
