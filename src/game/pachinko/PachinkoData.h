// One session of the mode in which heroes are dropped through a board of pegs, and the list of its boards.
#pragma once

#include "game/Prelude.h"
#include "game/Texts.h"
#include "game/data/XmlDatabaseItems.h"

#include <deque>
#include <map>

namespace glimmets
{

class LevelParent;
struct SubmitPachinkoScoresResponsePayload;

enum class EPachinkoDifficulty
{
    EASY,
    MEDIUM,
    HARD
};
ENUM_NAMES(EPachinkoDifficulty, EASY, MEDIUM, HARD)

/// Game::pachinkoData holds it while the mode runs.
class PachinkoData
{
public:
    bool currentLevelIsComplete() const { return currentLevelScore >= scoreToCompleteLevel; }
    int remainingHeroCount() const { return int(availableHeroes.size()); }
    OptionalText GetNextHero();
    void ReportHeroScore(int score);
    /// With a 0 for each hero that has not reached a goal.
    std::vector<int> ConsumeScoresToUpload();
    void MarkCurrentLevelAsComplete();
    void MarkReadyToLeave() { playerWantsToLeave = true; }
    /// Takes the level's score and the heroes used from the server's answer.
    void SynchronizeWithDataFromServer(const SubmitPachinkoScoresResponsePayload& reply);

    int scoreToCompleteLevel = 0;
    int usedHeroCount = 0;
    int completedLevelCount = 0;
    int currentLevelScore = 0;
    EPachinkoDifficulty difficultySetting = EPachinkoDifficulty::EASY;
    Handle<LevelParent> currentLevelParent;
    Vector3 originalGravity;
    std::deque<std::string> availableHeroes;
    std::vector<int> scoresToUpload;
    bool playerWantsToLeave = false;
    int unreportedScores = 0;
};

class PachinkoLevelDatabaseItem : public FixedXmlDatabaseItem
{
public:
    /// The levels repeat in a cycle.
    const std::string& GetLevelName(EPachinkoDifficulty difficulty, int completedLevelCount) const;

private:
    void LoadFromXML(const XmlNode& node) override;

    std::map<EPachinkoDifficulty, std::vector<std::string>> levelCollection;
};

} // namespace glimmets
