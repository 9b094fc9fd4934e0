/*
 * Builds a player from a backend document: the account id is required, missing texts become empty,
 * and each list stays empty when its field is absent.
 */
#include "game/publisher/backend/Player.h"

namespace glimmets::Ambervault
{

Player Player::FromBSONResponse(const Json& document)
{
    const BsonReader in(document);
    Player player{.accountId = in.Int("accountId"),
                  .tkid = in.Text("tkid"),
                  .viveRu = in.Text("viveru"),
                  .gameCenterId = in.Text("gamecenter"),
                  .facebookId = in.Text("facebook")};
    // A present field must hold an array; one bad element throws and no player is returned.
    if (in.Has("data"))
        player.data = GameDataBase::FromBSONResponseArray(in.Value("data"));
    if (in.Has("items"))
        player.items = VirtualItem::FromBSONArrayResponse(in.Value("items"));
    return player;
}

} // namespace glimmets::Ambervault
