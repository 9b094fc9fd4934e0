/*
 * Turns the records in a reply into the profile's own `GameDataString` values and passes them to
 * the data server's player data. `Describe` ties each member to its name in the reply, so the
 * names there must match what the server sends.
 */
#include "game/net/transactions/GameDataChange.h"

#include "game/net/NetworkManager.h"
#include "game/publisher/AmbServer.h"

namespace glimmets
{

void GameDataStringDTO::Describe(Type<GameDataStringDTO>& type)
{
    type.Field("KeyID", &GameDataStringDTO::KeyID);
    type.Field("DataType", &GameDataStringDTO::DataType);
    type.Field("Data", &GameDataStringDTO::Data);
}

std::vector<GameDataString> GameDataStringDTO::ToGameDataStringList(const std::vector<GameDataStringDTO>& list)
{
    // Order and duplicates are kept, and `DataType` is dropped on the way.
    std::vector<GameDataString> values;
    for (const GameDataStringDTO& each : list)
        values.push_back(each.ToGameDataString());
    return values;
}

void GameDataChangeResponse::Describe(Type<GameDataChangeResponse>& type)
{
    type.Field("modifiedGameData", &GameDataChangeResponse::modifiedGameData);
}

void ApplyServerChanges(const std::vector<GameDataStringDTO>& modifiedGameData)
{
    NetworkManager::DataServer()->PlayerData().UpdateFromServer(
        GameDataStringDTO::ToGameDataStringList(modifiedGameData));
}

} // namespace glimmets
