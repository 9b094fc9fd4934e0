// Simulates the part of the liberation map's server that keeps garrisons and starts battles, and knows the rules of
// territory. It answers in order, each time after a short random delay.
#pragma once

#include "engine/core/OrderedMap.h"
#include "game/foundation/SingletonBehavior.h"
#include "game/maps/liberation/Broker.h"
#include "game/maps/liberation/LiberationRecords.h"

#include <deque>

namespace glimmets
{

namespace LiberationServer
{
class FakeServer : public SpawningSingletonBehavior<FakeServer>, public ServerBroker::IServerSimulator
{
public:
    struct FakeTileData
    {
        HexPosition Pos;
        std::string Element;
        std::string Model;
        Garrison Defenders;
    };
    using Tiles = std::vector<FakeTileData>;
    using PollTileStateSummariesDelegate =
        Delegate<void(bool isBackground, std::optional<std::vector<HexPosition>> positions)>;

    static constexpr float requestTileDetailsTimerThreshold = 8;

    /// From the last login.
    static inline RunState<std::string> LocalPlayerNation;

    static Garrison GenerateDefaultDefenders(const std::string& nationID);
    static std::vector<DefendersData::Squad> GenerateRandomDefenderSquads();
    static std::vector<Reward> GenerateRandomRewards();

    void Initialize(Dispatcher dispatcher) override { messagesDispatcher = std::move(dispatcher); }
    /// What it does not know, be it a request or a position, gets no answer.
    void PushClientRequest(const ServerBroker::IServerRequest& request) override;

    /// A new one without a nation for a position that is not on the map.
    Garrison GetDefendersForTile(HexPosition position);
    void ChangeTileOwnership(HexPosition position, const std::string& newOwner);
    int NumTilesOccupiedByNation(const std::string& nationKey) const;
    /// Fills the list, in table order, with the tiles of every foreign nation but the strongest; of nations that are
    /// equally strong, the first in the table counts as the strongest.
    void GetPotentialAttackersList(Tiles& outList);
    /// Fills the list with the neighbours that the attacker may take. A nation's last tile is never a target.
    void FindAdjacentTargetTiles(HexPosition position, const std::string& attacker, Tiles& outList) const;
    /// Runs every frame. Every few seconds it has the map service ask the game server who holds each tile, as tiles
    /// change hands there too.
    void PollServerForTileDetails();

    /// Set by the map service.
    PollTileStateSummariesDelegate PollTileStateSummaries;

private:
    struct PendingMessage
    {
        float Delay;
        std::shared_ptr<const ServerBroker::IServerMessage> Message;
    };

    void AwakeDerived() override;
    void OnDestroyDerived() override { PollTileStateSummaries = {}; }
    void Update() override;
    void UpdateOutbox();
    template <class Message>
    void PushMessage(Message message)
    {
        Enqueue(std::make_shared<const Message>(std::move(message)));
    }
    void Enqueue(std::shared_ptr<const ServerBroker::IServerMessage> message);
    FakeTileData* FindTileAtPosition(HexPosition position);
    void SendDefenders(const std::vector<HexPosition>& positions);

    int currentBattleSerialNumber = 77770;
    HexPosition currentBattleLocation;
    float requestTileDetailsTimer = 0;
    Dispatcher messagesDispatcher;
    std::deque<PendingMessage> outbox;
    Tiles fakeTiles;
    /// Scratch for counting the tiles of each nation, in the order first met.
    OrderedMap<std::string, int> nationCount;
};
} // namespace LiberationServer

} // namespace glimmets
