#include "game/services/LoginRecords.h"

#include "engine/core/Type.h"
#include "game/services/JsonParseHelper.h"

namespace glimmets::Quarb
{
namespace
{

using engine::Json;
using namespace JsonParseHelper;

OptionalText TextAt(const Json& json, const char* key)
{
    return JsonDataGetStringSafe(json.At(key));
}

} // namespace

ServiceAuthorization ServiceAuthorization::Read(const Json& json)
{
    return {TextAt(json, "url"), TextAt(json, "authorization")};
}

AmbervaultAccountInfo AmbervaultAccountInfo::Read(const Json& json)
{
    return {.AccountID = JsonDataGetAsInt32(json.At("accountID")),
            .SessionID = json.At("sessionID").AsString(),
            .SessionKey = JsonDataGetAsInt32(json.At("sessionKey")),
            .FBUID = TextAt(json, "fbuid"),
            .GameCenterID = TextAt(json, "gameCenterID"),
            .TKID = TextAt(json, "tkid"),
            .DeviceAccountID = TextAt(json, "deviceAccountID"),
            .ViveRU = TextAt(json, "viveRU")};
}

QuarbLoginResponse QuarbLoginResponse::Read(const Json& json)
{
    return {.sessionID = JsonDataToLong(json.At("sessionID")),
            .sessionKey = TextAt(json, "sessionKey"),
            .gameName = TextAt(json, "gameName"),
            .serviceMessage = ServiceAuthorization::Read(json.At("serviceMessage")),
            .serviceGroups = ServiceAuthorization::Read(json.At("serviceGroups")),
            .serviceFriends = ServiceAuthorization::Read(json.At("serviceFriends"))};
}

AmbervaultHostInfo AmbervaultHostInfo::Read(const Json& json)
{
    return {TextAt(json, "hostStr"), TextAt(json, "gameName")};
}

LoginPlusAmbervaultResponse LoginPlusAmbervaultResponse::Read(const Json& json)
{
    LoginPlusAmbervaultResponse response{AmbervaultAccountInfo::Read(json.At("ambervaultAccountInfo")),
                                         QuarbLoginResponse::Read(json.At("quarbAccountInfo")),
                                         AmbervaultHostInfo::Read(json.At("ambervaultHostInfo"))};
    if (const Json* webSocket = json.Find("webSocketInfo"); webSocket && !webSocket->IsNull())
        response.webSocketInfo = WebSocketInfo{TextAt(*webSocket, "socketURL")};
    return response;
}

LoginResponse LoginResponse::Read(const Json& json)
{
    return {QuarbLoginResponse::Read(json.At("quarbAccountInfo")),
            AmbervaultAccountInfo::Read(json.At("ambervaultAccountInfo"))};
}

void RaveTokenData::Describe(engine::Type<RaveTokenData>& type)
{
    type.Field("viveRu", &RaveTokenData::viveRu);
    type.Field("userToken", &RaveTokenData::userToken);
    type.Field("appId", &RaveTokenData::appId);
}

} // namespace glimmets::Quarb
