// A mission's objectives, one line for each star. Lines without a requirement are hidden.
#pragma once

#include "game/battle/hud/objectives/UIObjectives.h"
#include "game/social/events/StarProgress.h"

namespace glimmets
{

class UIObjectiveGroupCampaign : public Component
{
public:
    static void Describe(Type<UIObjectiveGroupCampaign>& type);

    void Show(const StarObjectivesDTO& stars, const ArenaDataTracker* dataTracker);

private:
    std::vector<Handle<UIObjectiveCampaign>> objectives;
};

class UIObjectiveGroupGuild : public Component
{
public:
    static void Describe(Type<UIObjectiveGroupGuild>& type);

    void Show(const StarObjectivesDTO& stars, const ArenaDataTracker* dataTracker, const StarPointsDTO& starPoints,
              const std::vector<StarProgress>& progress);

private:
    std::vector<Handle<UIObjectiveGuild>> objectives;
};

class UIObjectiveGroupChallenge : public Component
{
public:
    static void Describe(Type<UIObjectiveGroupChallenge>& type);

    void Show() { challengeObjective->ShowObjective(); }

private:
    Handle<UIObjectiveChallenge> challengeObjective;
};

class UIObjectiveGroupPauseButton : public Component
{
public:
    static void Describe(Type<UIObjectiveGroupPauseButton>& type);

    void Show(const StarObjectivesDTO& stars, const ArenaDataTracker* dataTracker);

private:
    std::vector<Handle<UIObjectiveArenaPause>> pauseObjectives;
};

// Shows one of its three groups at a time; the piece UI/Objectives/Objectives carries it.
class UIObjectiveDisplay : public Component
{
public:
    static void Describe(Type<UIObjectiveDisplay>& type);

    void DisplayCampaignObjectives(const StarObjectivesDTO& objectives, const ArenaDataTracker* dataTracker);
    void DisplayChallengeObjective();
    // A star that `progress` does not list has never been earned.
    void DisplayGuildObjectives(const StarObjectivesDTO& objectives, const ArenaDataTracker* dataTracker,
                                const StarPointsDTO& starPoints, const std::vector<StarProgress>& progress);

private:
    void ShowOnly(const Component& group) const;

    Handle<UIObjectiveGroupCampaign> campaignObjectives;
    Handle<UIObjectiveGroupChallenge> challengeObjectives;
    Handle<UIObjectiveGroupGuild> guildObjectives;
};

// The stars under the HUD's pause button.
class UIObjectiveArenaPauseButtonDisplay : public Component
{
public:
    static void Describe(Type<UIObjectiveArenaPauseButtonDisplay>& type);

    void DisplayPauseButtonObjectives(const StarObjectivesDTO& objectives, const ArenaDataTracker* dataTracker);

private:
    Handle<UIObjectiveGroupPauseButton> pauseButtonObjectives;
};

} // namespace glimmets
