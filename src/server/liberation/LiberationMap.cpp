// Which nation holds each tile of the liberation map. Players are dealt to the nations in turn.
#include "server/accounts/Account.h"
#include "server/core/Context.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"

#include <array>
#include <list>

namespace server
{

namespace
{
constexpr std::array nations{"Temp_Nation_H", "Temp_Nation_J", "Temp_Nation_M", "Temp_Nation_S", "Temp_Nation_W"};

/// The game asks who holds every tile again every few seconds while its map runs, and a battle begun just before it
/// stops asking must still count, so a tile may be fought for this long after it was last shown.
constexpr Timestamp ShowingLife = 30 * Minute;
/// A won battle ends no sooner than this after the one before it, as no battle of turns is fought faster.
constexpr Timestamp ShortestBattle = Second;
/// Past this many players, the tiles shown to those who looked at the map least lately are forgotten first.
constexpr size_t PlayersShownInAll = 20'000;

const Schema schema{"CREATE TABLE IF NOT EXISTS liberated_tiles (position TEXT PRIMARY KEY, nation TEXT NOT NULL)"};

/// The tiles that each player has lately been shown, which are those they may fight, and when they last took one.
/// They are kept in memory, so a restart forgets them until the game asks for the map again.
class ShownTiles
{
public:
    void Show(AccountId player, size_t tile, size_t tiles, Timestamp at)
    {
        auto [found, isNew] = players.try_emplace(player);
        if (!isNew)
            recency.erase(found->second.recency);
        found->second.recency = recency.insert(recency.end(), player);
        found->second.shownAt.resize(tiles);
        found->second.shownAt.at(tile) = at;
        while (players.size() > PlayersShownInAll)
        {
            players.erase(recency.front());
            recency.pop_front();
        }
    }

    bool WasShown(AccountId player, size_t tile, Timestamp now) const
    {
        const auto found = players.find(player);
        if (found == players.end() || tile >= found->second.shownAt.size())
            return false;
        const Timestamp at = found->second.shownAt[tile];
        return at > 0 && now - at <= ShowingLife;
    }

    /// Absent before the first, and for a player who has not been shown the map.
    std::optional<Timestamp> LastTaken(AccountId player) const
    {
        const auto found = players.find(player);
        return found == players.end() ? std::nullopt : found->second.lastTaken;
    }

    void SetLastTaken(AccountId player, std::optional<Timestamp> at)
    {
        if (const auto found = players.find(player); found != players.end())
            found->second.lastTaken = at;
    }

private:
    struct PlayerView
    {
        /// By the tile's place in the map; 0 for one never shown.
        std::vector<Timestamp> shownAt;
        std::optional<Timestamp> lastTaken;
        std::list<AccountId>::iterator recency;
    };

    std::unordered_map<AccountId, PlayerView> players;
    /// Those who looked least lately first.
    std::list<AccountId> recency;
};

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

/// The game asks for the whole map at most. A longer list could only name tiles again, and each costs a look through
/// the map and the store while every other player waits. What it names, the player is shown.
Json RequestedTiles(Call& call, const char* listName)
{
    const Json request = call.Body();
    const size_t count = Tiles(call).size();
    if (request.At("HexPositions").Size() > count)
        throw Refusal("TooManyTiles", "The map has fewer tiles than that");
    std::vector<size_t> indices;
    for (const Json& position : request.At("HexPositions").AsArray())
        indices.push_back(TileIndex(call, position));
    ShownTiles& shown = call.context.State<ShownTiles>();
    Json tiles = Json::Array();
    for (const size_t index : indices)
    {
        shown.Show(call.account.Id(), index, count, call.context.Now());
        tiles.Append(TileAt(call, index));
    }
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
    ShownTiles& shown = call.context.State<ShownTiles>();
    const AccountId player = call.account.Id();
    const std::optional<Timestamp> last = shown.LastTaken(player);
    if (last && call.context.Now() - *last < ShortestBattle)
        throw Refusal("TooSoon", "No battle is won so soon after the last");
    call.db.Execute("REPLACE INTO liberated_tiles VALUES (?, ?)", Tiles(call)[tile].At("HexPosition").AsString(),
                    nation);
    shown.SetLastTaken(player, call.context.Now());
    call.db.OnRollback([&shown, player, last] { shown.SetLastTaken(player, last); });
}

/// Counts only for a tile that the player was shown lately.
Json EndBattle(Call& call)
{
    const Json request = call.Body();
    const size_t tile = TileIndex(call, request.At("HexPosition"));
    const bool won = request.At("CurrentPlayerIsWinner").AsBool();
    if (!call.context.State<ShownTiles>().WasShown(call.account.Id(), tile, call.context.Now()))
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
