#include "game/devtools/analytics/PlayerObjects.h"

#include "game/devtools/analytics/GameReportingManager.h"
#include "game/net/NetworkManager.h"
#include "game/publisher/AmbServer.h"

namespace glimmets::Reporting
{

PlayerStatsZRVObject::PlayerStatsZRVObject() : ZRVObject("pstats")
{
    // TODO(wire): "level" from the User
    const Handle<AmbServer> backend = NetworkManager::DataServer();
    Add("pid", backend ? Json(backend->AccountId()) : Json());
    // TODO(wire): "gid" = GlimmetsGuildServer::MyGuildId and, with MyGuildDetails, their "nation"
    // TODO(wire): the rest from the User
}

MenuZRVObject::MenuZRVObject()
    : ZRVObject("menu", {{"tree", ToJson(ZRVMenuReportingManager::Instance().MenuHistory())}})
{
}

HeroStatsZRVObject::HeroStatsZRVObject(const std::string& heroTag) : ZRVObject("hstats", {{"name", heroTag}})
{
    // TODO(wire): level, stars, evo, xp and skills from the GlimmetManager
}

GuildZRVObject::GuildZRVObject() : ZRVObject("guild")
{
    // TODO(wire): take guild details (by default GlimmetsGuildServer::MyGuildDetails) and, with them and a MyGuildId of
    // 0 or more, add "name", "id" and "members": {"total"}
}

GuildEventZRVObject::GuildEventZRVObject(std::optional<std::int64_t>, std::optional<std::int64_t>)
    : ZRVObject("guild_event")
{
    // TODO(wire): with a GuildEventManager::GetCurrentEvent, add "event" (its name), "duration": {"current", "end"}
    // (seconds since its start, as texts), "guildScore" and "personalScore"
}

} // namespace glimmets::Reporting
