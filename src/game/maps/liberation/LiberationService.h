// The four things that the liberation map asks of the real server. A request that is cancelled calls nobody.
#pragma once

#include "game/Prelude.h"
#include "game/maps/HexPosition.h"

namespace glimmets
{

// Declared without its header because this file does no more than hold and pass on a handle to it.
class GlimmetServer;

namespace LiberationServer
{
// Shared by the requests for tile details and for tile state summaries.
struct GetTilesRequest
{
    static void Describe(Type<GetTilesRequest>& type);

    std::vector<HexPosition> HexPositions;
};

struct TileDetailDTO
{
    static void Describe(Type<TileDetailDTO>& type);

    // The member has the same name as its type, so the type has to be written with its namespace;
    // the plain name would change its meaning within the struct.
    glimmets::HexPosition HexPosition;
    std::string ModelID;
    std::string ElementID;
    std::string NationID;
};

// Carries the owner of a tile without its model and element, so it can update a known tile but not
// describe a new one.
struct TileStateSummaryDTO
{
    static void Describe(Type<TileStateSummaryDTO>& type);

    glimmets::HexPosition HexPosition;
    std::string NationID;
};

struct EndBattleRequest
{
    static void Describe(Type<EndBattleRequest>& type);

    glimmets::HexPosition HexPosition;
    bool CurrentPlayerIsWinner = false;
};

struct GetEventDataResponse
{
    static void Describe(Type<GetEventDataResponse>& type);

    std::string DisplayTitle;
    std::vector<HexPosition> AllTilesHexPositions;
};

struct GetTileDetailsResponse
{
    static void Describe(Type<GetTileDetailsResponse>& type);

    std::vector<TileDetailDTO> TileDetails;
};

struct GetTileStateSummariesResponse
{
    static void Describe(Type<GetTileStateSummariesResponse>& type);

    std::vector<TileStateSummaryDTO> TileStateSummaries;
};

struct EndBattleResponse
{
    static void Describe(Type<EndBattleResponse>& type);

    bool CurrentPlayerIsWinner = false;
    TileStateSummaryDTO TileStateSummary;
};

/// The event ends 9.2 days after its data arrives, as the device's clock reads then, to the second.
struct GetEventDataResponsePayload
{
    std::string DisplayTitle;
    // Text without a zone, taken from Clock::Now; whoever parses it must read it on that same
    // clock, or the end shifts by the difference.
    std::string EndTime;
    std::vector<HexPosition> AllTilesHexPositions;
};

// Copies the list out of the response, so the payload stays valid after the response is gone.
struct GetTileDetailsResponsePayload
{
    explicit GetTileDetailsResponsePayload(const GetTileDetailsResponse& response) : TileDetails(response.TileDetails)
    {
    }

    std::vector<TileDetailDTO> TileDetails;
};

struct GetTileStateSummariesResponsePayload
{
    explicit GetTileStateSummariesResponsePayload(const GetTileStateSummariesResponse& response)
        : TileStateSummaries(response.TileStateSummaries)
    {
    }

    std::vector<TileStateSummaryDTO> TileStateSummaries;
};

// Has no default constructor: both fields are filled from a response, so the flag is never left
// unset.
struct EndBattleResponsePayload
{
    explicit EndBattleResponsePayload(const EndBattleResponse& response)
        : CurrentPlayerIsWinner(response.CurrentPlayerIsWinner), TileStateSummary(response.TileStateSummary)
    {
    }

    bool CurrentPlayerIsWinner;
    TileStateSummaryDTO TileStateSummary;
};

class LiberationService : public Tracked
{
public:
    // The payload comes by reference, so a callback that needs it later should copy it. Code that
    // waits for this call needs another way to notice a cancelled request.
    template <class Payload>
    using OnReply = Delegate<void(const Payload&)>;

    explicit LiberationService(Handle<GlimmetServer> server) : server(std::move(server)) {}

    void GetEventData(OnReply<GetEventDataResponsePayload> onFinished);
    void GetTileDetails(OnReply<GetTileDetailsResponsePayload> onFinished,
                        const std::vector<HexPosition>& tilePositions);
    void GetTileStateSummaries(OnReply<GetTileStateSummariesResponsePayload> onFinished,
                               const std::vector<HexPosition>& tilePositions);
    void EndBattle(OnReply<EndBattleResponsePayload> onFinished, HexPosition hexPosition, bool currentPlayerIsWinner);

private:
    // Passed to every transaction that the service creates.
    Handle<GlimmetServer> server;
};
} // namespace LiberationServer

} // namespace glimmets
