// Which nation holds each tile of the liberation map. Players are dealt to the nations in turn.
#include "server/accounts/Account.h"
#include "server/core/Context.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"

#include <array>

namespace server
{

namespace
{
constexpr std::array nations{"Temp_Nation_H", "Temp_Nation_J", "Temp_Nation_M", "Temp_Nation_S", "Temp_Nation_W"};

const Schema schema{"CREATE TABLE IF NOT EXISTS liberated_tiles (position TEXT PRIMARY KEY, nation TEXT NOT NULL)"};

const char* NationOf(const Account& account)
{
    return nations[size_t(account.Id()) % nations.size()];
}

const Json::Array& Tiles(Call& call)
{
    return call.context.content.Table("liberation/Map.json").AsArray();
}

Json TileAt(Call& call, const Json& position)
{
    for (Json tile : Tiles(call))
        if (tile.At("HexPosition") == position)
        {
            if (const auto conquest =
                    call.db.First("SELECT nation FROM liberated_tiles WHERE position = ?", position.AsString()))
                tile["NationID"] = conquest->front().Text();
            return tile;
        }
    throw Refusal("NoSuchTile", "There is no such tile");
}

/// The game asks for the whole map at most. A longer list could only name tiles again, and each costs a look through
/// the map and the store while every other player waits.
Json RequestedTiles(Call& call, const char* listName)
{
    const Json request = call.Body();
    if (request.At("HexPositions").Size() > Tiles(call).size())
        throw Refusal("TooManyTiles", "The map has fewer tiles than that");
    Json tiles = Json::Array();
    for (const Json& position : request.At("HexPositions").AsArray())
        tiles.Append(TileAt(call, position));
    return Json::Object{{listName, std::move(tiles)}};
}

Json GetEventData(Call& call)
{
    Json positions = Json::Array();
    for (const Json& tile : Tiles(call))
        positions.Append(tile.At("HexPosition"));
    return Json::Object{{"DisplayTitle", "Liberation"}, {"AllTilesHexPositions", std::move(positions)}};
}

Json EndBattle(Call& call)
{
    const Json request = call.Body();
    const Json& position = request.At("HexPosition");
    const bool won = request.At("CurrentPlayerIsWinner").AsBool();
    if (won)
        call.db.Execute("REPLACE INTO liberated_tiles VALUES (?, ?)", position.AsString(), NationOf(call.account));
    return Json::Object{{"CurrentPlayerIsWinner", won}, {"TileStateSummary", TileAt(call, position)}};
}

const HelloFields hello{"liberation",
                        [](Call& call, Json& reply) { reply["liberationNationID"] = NationOf(call.account); }};
const Endpoint getEventData{"liberationMap/getEventData", GetEventData};
const Endpoint getDetails{"liberationMap/getTileDetails",
                          [](Call& call) { return RequestedTiles(call, "TileDetails"); }};
const Endpoint getSummaries{"liberationMap/getTileStateSummaries",
                            [](Call& call) { return RequestedTiles(call, "TileStateSummaries"); }};
const Endpoint endBattle{"liberationMap/endBattle", EndBattle};
} // namespace

} // namespace server
