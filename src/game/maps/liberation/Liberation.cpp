/*
 * Runs the client side of the liberation map as services that turn replies into provider data. The
 * event reply brings the tile positions, for which the map service makes providers and then
 * requests the details that fill them. Battles start through the broker and FakeServer, but their
 * outcome is reported to the game server, whose reply decides the tile's nation. Tile data shares
 * its garrisons with FakeServer, so writing through one here can change the simulator's table as
 * well.
 */
#include "game/maps/liberation/Liberation.h"

#include "game/heroes/SquadManager.h"
#include "game/maps/liberation/FakeServer.h"
#include "game/net/NetworkManager.h"

namespace glimmets
{

namespace LiberationServer
{
namespace
{
/// Heroes who fight for the liberation map stand in the squad of three, which is never left empty.
constexpr auto liberationSquad = ESquadIndex::SizeThree;
constexpr auto stopgapHero = "combo";

LiberationService& Server()
{
    return *NetworkManager::liberationService();
}
} // namespace

void MapService::OnStart(const ServerMessageHandlerRegistrer& handlerRegistrer)
{
    SetProviderData(mapDataProvider, std::nullopt);
    tileDataProviders = {};
    Listen(handlerRegistrer, this, &MapService::OnDefenders);
    // The timed poll does not pass through the broker's messages; FakeServer calls this service
    // directly.
    FakeServer::Instance().PollTileStateSummaries = {this, &MapService::OnRequestTileStateSummaries};
}

TileDataProvider* MapService::GetTileDataProvider(HexPosition position) const
{
    const std::unique_ptr<TileDataProvider>* found = tileDataProviders.Find(position);
    return found ? found->get() : nullptr;
}

void MapService::SetMapGeography(const std::vector<HexPosition>& positions)
{
    // The providers must exist before the map data is published, since its subscribers are called
    // at once and may look up tiles. At that moment the tiles have no data yet; the request that
    // follows brings it.
    AdjustProvidersCollection(positions);
    SetProviderData(mapDataProvider, MapData{positions});
    OnRequestTileDetails(false, positions);
}

// Rebuilds the table but keeps the provider object of each position that stays, so that pointers
// and subscriptions to it survive. Going from tiles A and B to B and C moves B's provider over,
// makes one for C and drops A's. Every provider in the new table starts out absent, the kept ones
// too, until fresh details arrive.
void MapService::AdjustProvidersCollection(const std::vector<HexPosition>& positions)
{
    OrderedMap<HexPosition, std::unique_ptr<TileDataProvider>> providers;
    for (const HexPosition position : positions)
    {
        // A repeated position would otherwise get a second provider, as its first has already been
        // moved.
        if (providers.contains(position))
            continue;
        std::unique_ptr<TileDataProvider>* kept = tileDataProviders.Find(position);
        auto provider = kept ? std::move(*kept)
                             : std::make_unique<TileDataProvider>(
                                   Delegate<void()>{this, [this, position] { OnTryStartBattle(position); }},
                                   Delegate<void()>{this, [this, position] { OnPollDefendersData(position); }},
                                   Delegate<void(Garrison)>{this, [this, position](Garrison defenders) {
                                                                OnSetDefenders(position, std::move(defenders));
                                                            }});
        // The old entry now holds a null pointer, which the loop over the leftovers would
        // dereference.
        if (kept)
            tileDataProviders.erase(position);
        SetProviderData(*providers.Add(position, std::move(provider)), std::nullopt);
    }
    // Whoever still listens to a tile that left the map hears that it is gone.
    for (const auto& [position, provider] : tileDataProviders)
        SetProviderData(*provider, std::nullopt);
    // This destroys the providers that were left behind, so a pointer to one of them must not be
    // used afterwards.
    tileDataProviders = std::move(providers);
}

void MapService::OnRequestTileDetails(bool /*isBackground*/, const std::vector<HexPosition>& positions)
{
    Server().GetTileDetails({this, &MapService::OnTileDetails}, positions);
}

void MapService::OnTileDetails(const GetTileDetailsResponsePayload& payload)
{
    // A tile may leave the map while the request is under way; its details then find no provider
    // and are skipped.
    for (const TileDetailDTO& detail : payload.TileDetails)
        if (TileDataProvider* provider = GetTileDataProvider(detail.HexPosition))
        {
            // The simulator's own garrison, which therefore takes the nation too.
            const Garrison garrison = FakeServer::Instance().GetDefendersForTile(detail.HexPosition);
            garrison->NationID = detail.NationID;
            SetProviderData(*provider, TileData{detail.HexPosition, detail.ModelID, detail.ElementID, garrison});
        }
}

void MapService::OnRequestTileStateSummaries(bool /*isBackground*/, std::optional<std::vector<HexPosition>> positions)
{
    const auto onReply = [this](const GetTileStateSummariesResponsePayload& payload) {
        // Only the nation changes, and the squads stay as they were. The write goes through the
        // shared garrison, so FakeServer's counts of territory follow the game server too.
        for (const TileStateSummaryDTO& summary : payload.TileStateSummaries)
            ChangeTile(summary.HexPosition, [&](TileData& tile) { tile.Defenders->NationID = summary.NationID; });
    };
    // Without a list, as in the timed poll, it asks about every tile that has a provider.
    Server().GetTileStateSummaries({this, onReply}, positions.value_or(tileDataProviders.Keys()));
}

void MapService::OnDefenders(const ServerMessage::GetDefendersDataResponse& message)
{
    for (const auto& [position, garrison] : message.Defenders)
        ChangeTile(position, [&](TileData& tile) { tile.Defenders = garrison; });
}

void MapService::OnTryStartBattle(HexPosition position)
{
    SendServerRequest(ServerRequest::StartBattle(position));
}

void MapService::OnPollDefendersData(HexPosition position)
{
    SendServerRequest(ServerRequest::GetDefendersData({position}));
}

// Nothing changes locally yet: the provider gets the new garrison when FakeServer's answer reaches
// OnDefenders.
void MapService::OnSetDefenders(HexPosition position, Garrison defenders)
{
    SendServerRequest(ServerRequest::SetDefendersData(position, std::move(defenders)));
}

// Clears the squads along with the change of nation, so the old owner's defenders do not stay on
// the tile. It sends no request; other holders of the garrison see the change because they share
// it.
void MapService::ChangeTileOwnership(HexPosition position, const std::string& nationID)
{
    ChangeTile(position, [&](TileData& tile) {
        tile.Defenders->NationID = nationID;
        tile.Defenders->Squads.reset();
    });
}

// Applies a change to a copy of the tile's data and publishes the result. A tile that is unknown,
// or whose details have not arrived, is left alone. The copy shares its garrison with the
// original, so an edit made through `Defenders` takes effect before the subscribers are told.
void MapService::ChangeTile(HexPosition position, const std::function<void(TileData&)>& change) const
{
    TileDataProvider* provider = GetTileDataProvider(position);
    if (!provider || !GetProviderCurrentData(*provider))
        return;
    TileData tile = *GetProviderCurrentData(*provider);
    change(tile);
    SetProviderData(*provider, std::move(tile));
}

void LiberationBattleService::OnStart(const ServerMessageHandlerRegistrer& handlerRegistrer)
{
    Listen(handlerRegistrer, this, &LiberationBattleService::OnBattleStarted);
}

// The reference stays good as more battles are added, because the history holds its providers by
// pointer. An unknown serial number throws.
BattleStatusDataProvider& LiberationBattleService::GetBattleStatusDataProvider(int serialNumber) const
{
    const auto found = battleHistory.find(serialNumber);
    if (found == battleHistory.end())
        throw KeyNotFoundError(fmt::format("There is no liberation battle {}", serialNumber));
    return *found->second.Provider;
}

void LiberationBattleService::OnBattleStarted(const ServerMessage::StartBattleResponse& message)
{
    // Checked before anything is replaced, so a repeated number leaves the current battle and the
    // history untouched.
    if (battleHistory.contains(message.BattleSerialNumber))
        throw InvalidOperationError(fmt::format("The liberation battle {} started twice", message.BattleSerialNumber));
    // The history entry shares this record, so the result written when the battle ends appears
    // there as well.
    currentLocalBattle = std::make_shared<BattleStatusData>(
        BattleStatusData{message.BattleSerialNumber, message.TilePosition, BattleStatusData::BattleResult::InProgress});
    HistoryEntry entry{currentLocalBattle, std::make_unique<BattleStatusDataProvider>()};
    SetProviderData(*entry.Provider, *currentLocalBattle);
    battleHistory.emplace(message.BattleSerialNumber, std::move(entry));

    SquadManager& squads = SquadManager::Instance();
    squads.SetCurrentSquadID(liberationSquad);
    if (squads.currentSquad()->GetHeroes().empty())
        squads.currentSquad()->TryAssignHeroInFirstUnusedSlot(stopgapHero);
}

// Needs a battle that has started. The result stays InProgress until the game server replies, and
// only OnBattleEnded fills it in.
void LiberationBattleService::RecordLocalBattleResult(bool localPlayerWasVictorious)
{
    const BattleStatusData& battle = Require(currentLocalBattle, "liberation battle");
    Server().EndBattle({this, &LiberationBattleService::OnBattleEnded}, battle.TilePosition, localPlayerWasVictorious);
}

void LiberationBattleService::OnBattleEnded(const EndBattleResponsePayload& payload)
{
    using enum BattleStatusData::BattleResult;
    // The reply is applied to whichever battle is current when it arrives, so no other may start
    // in between.
    BattleStatusData& battle = *currentLocalBattle;
    // The winner is taken from the reply and not from what was reported, while the rewards are
    // generated locally.
    battle.Result = payload.CurrentPlayerIsWinner ? Victory : Defeat;
    battle.Rewards = FakeServer::GenerateRandomRewards();
    // The provider holds a copy of the record, so the changes must be published again. Its
    // subscribers hear the result before the tile changes hands below.
    SetProviderData(GetBattleStatusDataProvider(battle.SerialNumber), battle);
    map.ChangeTileOwnership(payload.TileStateSummary.HexPosition, payload.TileStateSummary.NationID);
}

void PlayersService::OnStart(const ServerMessageHandlerRegistrer& handlerRegistrer)
{
    SetProviderData(localPlayerProvider, std::nullopt);
    Listen(handlerRegistrer, this, &PlayersService::OnPlayerData);
}

void PlayersService::OnPlayerData(const ServerMessage::GetPlayerDataResponse& message)
{
    SetProviderData(localPlayerProvider,
                    PlayerData{message.PlayerSerialNumber, message.DisplayName, message.NationMembership});
}

void EventService::OnStart(const ServerMessageHandlerRegistrer& /*handlerRegistrer*/)
{
    // Cleared before the request goes out, so that the reply cannot be wiped by it.
    SetProviderData(eventDataProvider, std::nullopt);
    Server().GetEventData({this, &EventService::OnEventData});
}

void EventService::OnEventData(const GetEventDataResponsePayload& payload)
{
    SetProviderData(eventDataProvider,
                    EventData{payload.DisplayTitle, DateTime::Parse(payload.EndTime).WithKind(DateTimeKind::Local)});
    // This is what puts tiles on the map: before the event reply there are no tile providers.
    map.SetMapGeography(payload.AllTilesHexPositions);
}

// The map service comes first because the battle and event services take a reference to it. The
// simulator is attached once the services have registered their handlers, and the player request
// comes last, since the broker drops requests while it has no server. Its answer reaches
// OnPlayerData later, through FakeServer's outbox.
void Liberation::OnInitialize()
{
    map = StartService<MapService>();
    battle = StartService<LiberationBattleService>(*map);
    players = StartService<PlayersService>();
    event = StartService<EventService>(*map);
    UseServerSimulator(FakeServer::Instance());
    SendRequestToServer(ServerRequest::GetPlayerData(0));
}
} // namespace LiberationServer

} // namespace glimmets
