// How game-server replies carry the profile records that the server has changed.
#pragma once

#include "game/net/transactions/ITransaction.h"
#include "game/publisher/backend/GameData.h"

namespace glimmets
{

struct GameDataStringDTO
{
    static void Describe(Type<GameDataStringDTO>& type);

    /// Always a text value, whatever `DataType` says.
    GameDataString ToGameDataString() const { return GameDataString(KeyID, Data); }
    static std::vector<GameDataString> ToGameDataStringList(const std::vector<GameDataStringDTO>& list);

    std::string KeyID;
    int DataType = 0;
    std::string Data;
};

struct GameDataChangeResponse : TransactionResponseBase
{
    static void Describe(Type<GameDataChangeResponse>& type);

    std::vector<GameDataStringDTO> modifiedGameData;
};

/// Puts the records into the player's profile, in place of those it had.
void ApplyServerChanges(const std::vector<GameDataStringDTO>& modifiedGameData);

} // namespace glimmets
