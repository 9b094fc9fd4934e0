#pragma once

#include "game/publisher/backend/GameData.h"
#include "game/publisher/backend/VirtualItem.h"

namespace glimmets::Ambervault
{

/// Another player's account, as the backend's friend calls describe it.
struct Player : BsonListRecord<Player>
{
    static Player FromBSONResponse(const Json& document);

    int accountId = 0;
    std::string tkid;
    std::string viveRu;
    std::string gameCenterId;
    std::string facebookId;
    GameDataList data;
    std::vector<VirtualItem> items;
};

} // namespace glimmets::Ambervault
