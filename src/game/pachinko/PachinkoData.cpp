/*
 * Keeps the books on a session's heroes and scores. Taking a hero raises unreportedScores and
 * reporting one lowers it, so at upload the difference is the number of heroes that reached no
 * goal. The server's answer later overwrites the local score and hero count.
 */
#include "game/pachinko/PachinkoData.h"

#include "game/data/Database.h"
#include "game/pachinko/PachinkoService.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(PachinkoLevelDatabaseItem, "Data/Database/XML/PachinkoLevelData.xml");

OptionalText PachinkoData::GetNextHero()
{
    if (availableHeroes.empty())
        return std::nullopt;
    ++usedHeroCount;
    ++unreportedScores;
    std::string tag = std::move(availableHeroes.front());
    availableHeroes.pop_front();
    return tag;
}

void PachinkoData::ReportHeroScore(int score)
{
    scoresToUpload.push_back(score);
    currentLevelScore += score;
    --unreportedScores;
}

std::vector<int> PachinkoData::ConsumeScoresToUpload()
{
    // With 30 and 50 reported and one hero still out, the result is 30, 50, 0. List and counter
    // are both emptied, so an immediate second call returns nothing.
    scoresToUpload.insert(scoresToUpload.end(), size_t(std::exchange(unreportedScores, 0)), 0);
    return std::exchange(scoresToUpload, {});
}

void PachinkoData::SynchronizeWithDataFromServer(const SubmitPachinkoScoresResponsePayload& reply)
{
    currentLevelScore = reply.currentLevelScore;
    usedHeroCount = reply.usedHeroCount;
}

void PachinkoData::MarkCurrentLevelAsComplete()
{
    ++completedLevelCount;
    currentLevelScore = 0;
}

const std::string& PachinkoLevelDatabaseItem::GetLevelName(EPachinkoDifficulty difficulty,
                                                           int completedLevelCount) const
{
    const std::vector<std::string>& levels = levelCollection.at(difficulty);
    // With 3 levels, 4 completed ones give index 1. The difficulty must have at least one level in
    // the data.
    return levels[size_t(completedLevelCount) % levels.size()];
}

void PachinkoLevelDatabaseItem::LoadFromXML(const XmlNode& node)
{
    for (const XmlNode& difficulty : node.Elements())
        for (const XmlNode& level : difficulty.Elements("Level"))
            levelCollection[ParseEnum<EPachinkoDifficulty>(difficulty.Name())].push_back(
                level.RequireAttribute("name"));
}

} // namespace glimmets
