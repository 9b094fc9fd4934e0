#include "game/devtools/analytics/PlayerObjects.h"

#include "game/devtools/analytics/GameReportingManager.h"
#include "game/heroes/GlimmetManager.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/publisher/AmbServer.h"

namespace glimmets::Reporting
{

PlayerStatsZRVObject::PlayerStatsZRVObject() : ZRVObject("pstats")
{
    User* user = Game::user();
    if (user)
        Add("level", std::to_string(user->GetPlayerLevel()));
    const Handle<AmbServer> backend = NetworkManager::DataServer();
    Add("pid", backend ? Json(backend->AccountId()) : Json());
    // TODO(wire): "gid" = GlimmetsGuildServer::MyGuildId and, with MyGuildDetails, their "nation"
    if (!user)
        return;
    Add("xp", Json::Object{{"current", user->GetPlayerXPAmount()}, {"next", user->GetXPRequiredForNextLevel()}});
    Add("gumption", user->Gumption().Current());
    Add("crystal_bal", user->HardCurrencyBalance());
    Add("ticket_bal", user->SoftCurrencyBalance());
    Add("last_battle", Json::Object{{"type", user->LastCampaignPlayed()}, {"name", user->LastMissionCompleted()}});
}

MenuZRVObject::MenuZRVObject()
    : ZRVObject("menu", {{"tree", ToJson(ZRVMenuReportingManager::Instance().MenuHistory())}})
{
}

HeroStatsZRVObject::HeroStatsZRVObject(const std::string& heroTag) : ZRVObject("hstats", {{"name", heroTag}})
{
    const auto progress = GlimmetManager::Instance().GetGlimmetLevelData(heroTag);
    Add("level", progress->Level());
    Add("stars", progress->StarRating());
    Add("evo", progress->EvoLevel());
    Add("xp", progress->Xp());
    const auto skills = GlimmetManager::Instance().GetGlimmetSkills(heroTag)->GetUpgradedSkillLevels();
    Add("skills", Json::Object{{"names", ToJson(skills.Keys())}, {"levels", ToJson(skills.Values())}});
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
