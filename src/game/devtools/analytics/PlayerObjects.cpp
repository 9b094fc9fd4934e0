/*
 * Takes snapshots of the player, heroes, guild and running event from the managers and servers
 * that hold them. The player, guild and event objects check that their source exists and leave out
 * what cannot be read, so an event can be raised before login is complete. Members may thus be
 * missing, and a reader of the events cannot count on them.
 */
#include "game/devtools/analytics/PlayerObjects.h"

#include "game/devtools/analytics/GameReportingManager.h"
#include "game/heroes/GlimmetManager.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/publisher/AmbServer.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/guilds/GlimmetsGuildServer.h"

namespace glimmets::Reporting
{

PlayerStatsZRVObject::PlayerStatsZRVObject() : ZRVObject("pstats")
{
    User* user = Game::user();
    if (user)
        Add("level", std::to_string(user->GetPlayerLevel()));
    // The account and guild ids come from the servers and not from the user, so they are added
    // even when there is no user.
    const Handle<AmbServer> backend = NetworkManager::DataServer();
    Add("pid", backend ? Json(backend->AccountId()) : Json());
    if (const Handle<GlimmetsGuildServer> guilds = NetworkManager::GuildsServer())
    {
        Add("gid", guilds->MyGuildId);
        if (guilds->MyGuildDetails)
            Add("nation", guilds->MyGuildDetails->nation);
    }
    // Everything below reads the user, so without one the object ends here.
    if (!user)
        return;
    Add("xp", Json::Object{{"current", user->GetPlayerXPAmount()}, {"next", user->GetXPRequiredForNextLevel()}});
    Add("gumption", user->Gumption().Current());
    Add("crystal_bal", user->HardCurrencyBalance());
    Add("ticket_bal", user->SoftCurrencyBalance());
    Add("last_battle", Json::Object{{"type", user->LastCampaignPlayed()}, {"name", user->LastMissionCompleted()}});
}

// Copies the history as it stands; menus shown later do not alter this object.
MenuZRVObject::MenuZRVObject()
    : ZRVObject("menu", {{"tree", ToJson(ZRVMenuReportingManager::Instance().MenuHistory())}})
{
}

// The tag must have level data and skills in GlimmetManager, as both results are used without a
// check.
HeroStatsZRVObject::HeroStatsZRVObject(const std::string& heroTag) : ZRVObject("hstats", {{"name", heroTag}})
{
    const auto progress = GlimmetManager::Instance().GetGlimmetLevelData(heroTag);
    Add("level", progress->Level());
    Add("stars", progress->StarRating());
    Add("evo", progress->EvoLevel());
    Add("xp", progress->Xp());
    const auto skills = GlimmetManager::Instance().GetGlimmetSkills(heroTag)->GetUpgradedSkillLevels();
    // Names and levels come from the same collection, so entry i of one belongs to entry i of the
    // other.
    Add("skills", Json::Object{{"names", ToJson(skills.Keys())}, {"levels", ToJson(skills.Values())}});
}

GuildZRVObject::GuildZRVObject() : ZRVObject("guild")
{
    const Handle<GlimmetsGuildServer> guilds = NetworkManager::GuildsServer();
    // A negative id counts as having no guild, even if details are present.
    if (!guilds || !guilds->MyGuildDetails || guilds->MyGuildId < 0)
        return;
    Add("name", guilds->MyGuildDetails->name);
    Add("id", guilds->MyGuildId);
    Add("members", Json::Object{{"total", guilds->MyGuildDetails->memberCount}});
}

GuildEventZRVObject::GuildEventZRVObject(std::optional<std::int64_t> guildScore,
                                         std::optional<std::int64_t> personalScore)
    : ZRVObject("guild_event")
{
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    if (!event)
        return;
    // Counts from the event's start and gives text: 90 seconds into a one-hour event, current
    // stands for 90 and end for 3600.
    const auto secondsTo = [&](DateTime time) { return ToText((time - event->StartTime()).TotalSeconds()); };
    Add("event", event->EventName());
    Add("duration", Json::Object{{"current", secondsTo(Game::GetNow())}, {"end", secondsTo(event->EndTime())}});
    Add("guildScore", ToJson(guildScore));
    Add("personalScore", ToJson(personalScore));
}

} // namespace glimmets::Reporting
