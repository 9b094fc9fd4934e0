// What the login replies hold. Reading is strict: a missing key throws, though most values may be null.
#pragma once

#include "game/Texts.h"

namespace engine
{
class Json;
template <class T>
class Type;
} // namespace engine

namespace glimmets::Quarb
{

struct ServiceAuthorization
{
    static ServiceAuthorization Read(const engine::Json& json);

    OptionalText url;
    OptionalText authorization;
};

// The session that the backend client resumes.
struct AmbervaultAccountInfo
{
    static AmbervaultAccountInfo Read(const engine::Json& json);

    std::int32_t AccountID = 0;
    std::string SessionID;
    std::int32_t SessionKey = 0;
    OptionalText FBUID;
    OptionalText GameCenterID;
    OptionalText TKID;
    OptionalText DeviceAccountID;
    OptionalText ViveRU;
};

struct QuarbLoginResponse
{
    static QuarbLoginResponse Read(const engine::Json& json);

    std::int64_t sessionID = 0;
    OptionalText sessionKey;
    OptionalText gameName;
    ServiceAuthorization serviceMessage;
    ServiceAuthorization serviceGroups;
    ServiceAuthorization serviceFriends;
};

struct AmbervaultHostInfo
{
    static AmbervaultHostInfo Read(const engine::Json& json);

    OptionalText hostStr;
    OptionalText gameName;
};

struct WebSocketInfo
{
    OptionalText socketURL;
};

struct LoginPlusAmbervaultResponse
{
    static LoginPlusAmbervaultResponse Read(const engine::Json& json);

    AmbervaultAccountInfo ambervaultAccountInfo;
    QuarbLoginResponse quarbAccountInfo;
    AmbervaultHostInfo ambervaultHostInfo;
    std::optional<WebSocketInfo> webSocketInfo;
};

// The same reply with the game-services part flattened into it.
struct LoginResponse : QuarbLoginResponse
{
    static LoginResponse Read(const engine::Json& json);

    AmbervaultAccountInfo ambervaultAccountInfo;
};

struct RaveTokenData
{
    static void Describe(engine::Type<RaveTokenData>& type);

    std::string viveRu;
    std::string userToken;
    std::string appId;
};

struct RaveUserData
{
    std::string raveUserID;
    std::string displayName;
    bool authenticated = false;
    std::string imageURL;
};

} // namespace glimmets::Quarb
