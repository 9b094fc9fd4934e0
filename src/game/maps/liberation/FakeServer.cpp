/*
 * Plays a server inside the game: it reads a table of tiles from a text asset, answers requests
 * from it and delivers the answers late. PushClientRequest works out an answer at once and puts it
 * in the outbox, from which Update passes it to the dispatcher when it is due. Garrisons are
 * shared pointers, so the table, a waiting message and the map service can hold the same one, and
 * a change made through one holder shows in the others. Update also drives a regular poll through
 * the delegate that the map service sets.
 */
#include "game/maps/liberation/FakeServer.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "game/profile/ItemIds.h"

namespace glimmets
{

namespace LiberationServer
{
namespace
{
constexpr const char* mapResource = "XML/Liberation/Map";
/// In milliseconds.
constexpr int minRandomSpeed = 0;
constexpr int maxRandomSpeed = 300;
constexpr int playerSerialNumber = 6667;
constexpr auto playerName = "Liberator";
constexpr std::array rewardShards{"SHARD_COMBO", "SHARD_ZIVID", "SHARD_SHIELD"};
} // namespace

REGISTER_TYPE(FakeServer, Component);

void FakeServer::AwakeDerived()
{
    SetName("Liberation." + Name());
    KeepAcrossScenes(GetObject());
    const Json map = Json::Parse(Resources::Load<TextAsset>(mapResource)->Text());
    // NationID may be missing from a tile and then reads as empty, which leaves the tile without
    // squads. The other three fields are read without a fallback.
    for (const Json& tile : map.AsArray())
        fakeTiles.push_back({HexPosition::Parse(tile.At("HexPosition").AsString()), tile.At("ElementID").AsString(),
                             tile.At("ModelID").AsString(),
                             GenerateDefaultDefenders(tile.ValueOr("NationID", "").AsString())});
}

Garrison FakeServer::GenerateDefaultDefenders(const std::string& nationID)
{
    const auto garrison = std::make_shared<DefendersData>();
    garrison->NationID = nationID;
    if (!nationID.empty())
        garrison->Squads = GenerateRandomDefenderSquads();
    return garrison;
}

// Nothing is drawn at random here: each call gives one squad with a single level 1 hero at 80
// percent health.
std::vector<DefendersData::Squad> FakeServer::GenerateRandomDefenderSquads()
{
    const DefendersData::Hero hero{{.actorTag = "combo", .level = 1}, {.remainingHealthPercentage = 0.8f}};
    return {DefendersData::Squad{{hero}}};
}

std::vector<Reward> FakeServer::GenerateRandomRewards()
{
    return {{ItemIds::SoftCurrency, Random::Range(30, 225)}, {Random::Pick(rewardShards), 1}};
}

// The pointer leads into the vector itself, so it holds only as long as no tile is added; the
// table is filled once, in AwakeDerived.
FakeServer::FakeTileData* FakeServer::FindTileAtPosition(HexPosition position)
{
    const auto found = std::ranges::find(fakeTiles, position, &FakeTileData::Pos);
    return found == fakeTiles.end() ? nullptr : &*found;
}

Garrison FakeServer::GetDefendersForTile(HexPosition position)
{
    const FakeTileData* tile = FindTileAtPosition(position);
    // The new garrison is not put in the table, so whatever a caller writes to it does not reach
    // the server's state.
    return tile ? tile->Defenders : GenerateDefaultDefenders("");
}

void FakeServer::PushClientRequest(const ServerBroker::IServerRequest& request)
{
    using namespace ServerRequest;
    if (const auto* battle = dynamic_cast<const StartBattle*>(&request))
    {
        currentBattleLocation = battle->TilePosition;
        // The number goes up before use and only for a known tile, so the first battle gets 77771
        // and an unknown position uses up none.
        if (const FakeTileData* tile = FindTileAtPosition(currentBattleLocation))
            PushMessage(ServerMessage::StartBattleResponse(++currentBattleSerialNumber, currentBattleLocation,
                                                           tile->Element, tile->Defenders));
    }
    else if (dynamic_cast<const GetPlayerData*>(&request))
        PushMessage(ServerMessage::GetPlayerDataResponse(playerSerialNumber, playerName, *LocalPlayerNation));
    else if (const auto* poll = dynamic_cast<const GetDefendersData*>(&request))
        SendDefenders(poll->TilePositions);
    else if (const auto* change = dynamic_cast<const SetDefendersData*>(&request))
    {
        if (FakeTileData* tile = FindTileAtPosition(change->TilePosition))
            tile->Defenders = change->Defenders;
        // The answer is read back from the table, so the client hears what is actually stored.
        SendDefenders({change->TilePosition});
    }
}

void FakeServer::SendDefenders(const std::vector<HexPosition>& positions)
{
    // Unknown positions are left out, but the response is sent even if that leaves it empty.
    ServerMessage::GetDefendersDataResponse response;
    for (const HexPosition position : positions)
        if (const FakeTileData* tile = FindTileAtPosition(position))
            response.Defenders.emplace_back(position, tile->Defenders);
    PushMessage(std::move(response));
}

void FakeServer::Enqueue(std::shared_ptr<const ServerBroker::IServerMessage> message)
{
    // The cast comes before the division, so a draw of 150 becomes 0.15 seconds and not 0.
    outbox.push_back({float(Random::Range(minRandomSpeed, maxRandomSpeed)) / 1000, std::move(message)});
}

void FakeServer::Update()
{
    UpdateOutbox();
    PollServerForTileDetails();
}

void FakeServer::UpdateOutbox()
{
    // Only the front message counts down, which keeps the order, and the time it leaves over goes
    // to the next. With delays of 0.1 and 0.05 and a frame of 0.12 seconds, the first is sent,
    // 0.02 is left, and the second still has 0.03 to wait.
    for (float time = Time::DeltaTime(); time > 0 && !outbox.empty();)
    {
        if ((outbox.front().Delay -= time) > 0)
            return;
        // The message leaves the outbox before it is dispatched, because its handler may send a
        // request that queues another one.
        const PendingMessage due = std::move(outbox.front());
        outbox.pop_front();
        time = -due.Delay;
        messagesDispatcher(*due.Message);
    }
}

void FakeServer::PollServerForTileDetails()
{
    requestTileDetailsTimer += Time::DeltaTime();
    if (requestTileDetailsTimer < requestTileDetailsTimerThreshold)
        return;
    // Starting again from zero drops any overshoot, so two polls are at least 8 seconds apart.
    requestTileDetailsTimer = 0;
    PollTileStateSummaries(true, std::nullopt);
}

void FakeServer::ChangeTileOwnership(HexPosition position, const std::string& newOwner)
{
    const FakeTileData* tile = FindTileAtPosition(position);
    if (!tile || tile->Defenders->NationID == newOwner)
        return;
    // The garrison is edited in place, so whoever shares it sees the new nation before the delayed
    // message arrives.
    tile->Defenders->NationID = newOwner;
    tile->Defenders->Squads =
        newOwner == *LocalPlayerNation ? std::nullopt : std::optional(GenerateRandomDefenderSquads());
    PushMessage(ServerMessage::TileOwnershipChanged(position, newOwner));
}

int FakeServer::NumTilesOccupiedByNation(const std::string& nationKey) const
{
    return int(std::ranges::count_if(fakeTiles,
                                     [&](const FakeTileData& tile) { return tile.Defenders->NationID == nationKey; }));
}

void FakeServer::GetPotentialAttackersList(Tiles& outList)
{
    outList.clear();
    nationCount.clear();
    for (const FakeTileData& tile : fakeTiles)
    {
        const std::string& nation = tile.Defenders->NationID;
        if (nation.empty() || nation == *LocalPlayerNation)
            continue;
        outList.push_back(tile);
        if (int* count = nationCount.Find(nation))
            ++*count;
        else
            nationCount.Add(nation, 1);
    }
    std::string strongest;
    int best = 0;
    // The strict comparison lets the first nation keep the lead on a tie. If A and B hold 3 tiles
    // each and C holds 1, with A met first, the tiles of B and C stay in the list. With a single
    // foreign nation the list ends up empty.
    for (const auto& [nation, count] : nationCount)
        if (count > best)
            std::tie(strongest, best) = std::tie(nation, count);
    std::erase_if(outList, [&](const FakeTileData& tile) { return tile.Defenders->NationID == strongest; });
}

void FakeServer::FindAdjacentTargetTiles(HexPosition position, const std::string& attacker, Tiles& outList) const
{
    outList.clear();
    for (const FakeTileData& tile : fakeTiles)
    {
        const std::string& owner = tile.Defenders->NationID;
        // The tile at `position` has distance 0 and so is left out. The distance test also comes
        // first because counting a nation's tiles walks the whole table.
        if (tile.Pos.Distance(position) == 1 && owner != attacker &&
            (owner.empty() || NumTilesOccupiedByNation(owner) >= 2))
            outList.push_back(tile);
    }
}
} // namespace LiberationServer

} // namespace glimmets
