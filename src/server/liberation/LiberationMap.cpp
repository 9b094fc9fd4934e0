// Which nation holds each tile of the liberation map. Players are dealt to the nations in turn.
#include "server/accounts/Account.h"
#include "server/core/Context.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"

#include <array>
#include <set>

namespace server
{

namespace
{
constexpr std::array nations{"Temp_Nation_H", "Temp_Nation_J", "Temp_Nation_M", "Temp_Nation_S", "Temp_Nation_W"};

/// The game asks who holds every tile again every few seconds while its map runs, and a battle begun just before it
/// stops asking must still count, so a tile may be fought for this long after its mark.
constexpr Timestamp ShowingLife = 30 * Minute;
/// A tile's mark is written again once it is this old, so that a map that the game asks for every few seconds costs
/// the store a write only now and then. So a tile may be fought from 25 to 30 minutes after it was last shown.
constexpr Timestamp MarkRenewal = 5 * Minute;
/// A won battle ends no sooner than this after the one before it, as no battle of turns is fought faster.
constexpr Timestamp ShortestBattle = Second;

const Schema schema{"CREATE TABLE IF NOT EXISTS liberated_tiles (position TEXT PRIMARY KEY, nation TEXT NOT NULL)"};

// The tiles that each player has lately been shown, which are those they may fight, and when each was marked; and
// when each player last took one. Kept in the store, so that a battle fought across a restart still counts once and the
// pace of takes holds across it. The takes outlast their account, so that starting over does not skip the pace; an
// account has one row, and one that is gone leaves only the row of its last take.
const Schema shown{R"(
    CREATE TABLE IF NOT EXISTS liberation_shown (
        account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        position TEXT NOT NULL,
        shown_at INTEGER NOT NULL,
        PRIMARY KEY (account_id, position)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS liberation_takes (
        account_id INTEGER PRIMARY KEY,
        taken_at INTEGER NOT NULL))"};

const char* NationOf(const Account& account)
{
    return nations[size_t(account.Id()) % nations.size()];
}

const Json::Array& Tiles(Call& call)
{
    return call.context.content.Table("liberation/Map.json").AsArray();
}

size_t TileIndex(Call& call, const Json& position)
{
    const Json::Array& tiles = Tiles(call);
    for (size_t index = 0; index < tiles.size(); ++index)
        if (tiles[index].At("HexPosition") == position)
            return index;
    throw Refusal("NoSuchTile", "There is no such tile");
}

Json TileAt(Call& call, size_t index)
{
    Json tile = Tiles(call).at(index);
    if (const auto conquest =
            call.db.First("SELECT nation FROM liberated_tiles WHERE position = ?", tile.At("HexPosition").AsString()))
        tile["NationID"] = conquest->front().Text();
    return tile;
}

/// The nation that holds each tile, in the map's order; empty for none.
std::vector<std::string> Holders(Call& call)
{
    std::map<std::string, std::string> conquests;
    for (const Row& row : call.db.Query("SELECT position, nation FROM liberated_tiles"))
        conquests[row[0].Text()] = row[1].Text();
    std::vector<std::string> holders;
    for (const Json& tile : Tiles(call))
    {
        const auto conquest = conquests.find(tile.At("HexPosition").AsString());
        holders.push_back(conquest != conquests.end() ? conquest->second : tile.ValueOr("NationID", "").AsString());
    }
    return holders;
}

/// Marks the tiles as shown to the player now, where a mark is missing or due for renewal.
void Show(Call& call, const std::vector<size_t>& indices)
{
    const AccountId player = call.account.Id();
    const Timestamp now = call.context.Now();
    std::set<std::string> marked;
    for (const Row& row : call.db.Query("SELECT position FROM liberation_shown WHERE account_id = ? AND shown_at > ?",
                                        player, now - MarkRenewal))
        marked.insert(row[0].Text());
    for (const size_t index : indices)
        if (std::string position = Tiles(call)[index].At("HexPosition").AsString(); marked.insert(position).second)
            call.db.Execute("REPLACE INTO liberation_shown VALUES (?, ?, ?)", player, position, now);
}

bool WasShown(Call& call, size_t tile)
{
    const SqlValue at = call.db.Scalar("SELECT shown_at FROM liberation_shown WHERE account_id = ? AND position = ?",
                                       call.account.Id(), Tiles(call)[tile].At("HexPosition").AsString());
    return !at.IsNull() && call.context.Now() - at.Int64() <= ShowingLife;
}

/// The game asks for the whole map at most. A longer list could only name tiles again, and each costs a look through
/// the map and the store while every other player waits. What it names, the player is shown.
Json RequestedTiles(Call& call, const char* listName)
{
    const Json request = call.Body();
    if (request.At("HexPositions").Size() > Tiles(call).size())
        throw Refusal("TooManyTiles", "The map has fewer tiles than that");
    std::vector<size_t> indices;
    for (const Json& position : request.At("HexPositions").AsArray())
        indices.push_back(TileIndex(call, position));
    Show(call, indices);
    Json tiles = Json::Array();
    for (const size_t index : indices)
        tiles.Append(TileAt(call, index));
    return Json::Object{{listName, std::move(tiles)}};
}

Json GetEventData(Call& call)
{
    Json positions = Json::Array();
    for (const Json& tile : Tiles(call))
        positions.Append(tile.At("HexPosition"));
    return Json::Object{{"DisplayTitle", "Liberation"}, {"AllTilesHexPositions", std::move(positions)}};
}

/// A won battle gives the tile to the player's nation, but never a nation's last tile, and no sooner than the
/// shortest battle after the tile that the player last took.
void Take(Call& call, size_t tile)
{
    const std::vector<std::string> holders = Holders(call);
    const std::string nation = NationOf(call.account);
    // So also the game's report sent again when its reply was lost.
    if (holders[tile] == nation)
        return;
    if (!holders[tile].empty() && std::ranges::count(holders, holders[tile]) == 1)
        throw Refusal("LastTile", "A nation's last tile cannot be taken");
    const AccountId player = call.account.Id();
    const SqlValue last = call.db.Scalar("SELECT taken_at FROM liberation_takes WHERE account_id = ?", player);
    if (!last.IsNull() && call.context.Now() - last.Int64() < ShortestBattle)
        throw Refusal("TooSoon", "No battle is won so soon after the last");
    call.db.Execute("REPLACE INTO liberated_tiles VALUES (?, ?)", Tiles(call)[tile].At("HexPosition").AsString(),
                    nation);
    call.db.Execute("REPLACE INTO liberation_takes VALUES (?, ?)", player, call.context.Now());
}

/// Counts only for a tile that the player was shown lately.
Json EndBattle(Call& call)
{
    const Json request = call.Body();
    const size_t tile = TileIndex(call, request.At("HexPosition"));
    const bool won = request.At("CurrentPlayerIsWinner").AsBool();
    if (!WasShown(call, tile))
        throw Refusal("NotShown", "That tile was not shown to you");
    if (won)
        Take(call, tile);
    return Json::Object{{"CurrentPlayerIsWinner", won}, {"TileStateSummary", TileAt(call, tile)}};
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
