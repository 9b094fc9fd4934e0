#include "server/pvp/Defenders.h"

namespace server
{
namespace
{

constexpr const char* DefendersKey = "PvpSquadProfileData.PvPDefenders";

/// Each skill's level by its name, as the defenders' copy keeps them.
Json AbilityLevels(const Account& account, const std::string& heroTag)
{
    Json levels = Json::Object{};
    const Json skills = account.RecordJson("GlimmetSkillsProfileData." + heroTag).ValueOr("Skills", Json::Array{});
    for (const Json& skill : skills.AsArray())
        levels[skill.At("Name").AsString()] = skill.At("Level");
    return levels;
}

void Rebuild(const Account& account, const std::string& heroTag, Json& hero)
{
    const Json progress = account.RecordJson("GlimmetLevelProfileData." + heroTag);
    hero["level"] = progress.ValueOr("level", 0);
    hero["starRating"] = progress.ValueOr("starRating", 1);
    hero["evoLevel"] = progress.ValueOr("evoLevel", 1);
    const Json gear = account.RecordJson("GlimmetGearProfileData." + heroTag).ValueOr("equippedGear", Json());
    // A hero that has never worn anything has no gear record: its copy keeps the empty slots it has.
    if (gear.IsArray())
        hero["equippedGearVirtualItemIDs"] = gear;
    hero["abilityLevels"] = AbilityLevels(account, heroTag);
}

} // namespace

void RefreshDefender(Account& account, const std::string& heroTag)
{
    const std::optional<std::string> text = account.RecordText(DefendersKey);
    if (!text)
        return;
    Json squad;
    try
    {
        squad = Json::Parse(*text);
        if (!squad.IsArray())
            return;
        bool isDefending = false;
        for (Json& hero : squad.AsArray())
            if (hero.IsObject() && hero.ValueOr("actorTag", "") == Json(heroTag))
            {
                Rebuild(account, heroTag, hero);
                isDefending = true;
            }
        if (!isDefending)
            return;
    }
    catch (const std::exception&)
    {
        // A copy that cannot be read is the game's to mend with its next save; the change itself goes ahead.
        return;
    }
    if (const std::string refreshed = squad.Dump(); refreshed != *text)
        account.SetRecord(DefendersKey, refreshed);
}

} // namespace server
