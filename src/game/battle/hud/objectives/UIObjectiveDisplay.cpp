#include "game/battle/hud/objectives/UIObjectiveDisplay.h"

namespace glimmets
{

REGISTER_TYPE(UIObjectiveGroupCampaign, Component);
REGISTER_TYPE(UIObjectiveGroupGuild, Component);
REGISTER_TYPE(UIObjectiveGroupChallenge, Component);
REGISTER_TYPE(UIObjectiveGroupPauseButton, Component);
REGISTER_TYPE(UIObjectiveDisplay, Component);
REGISTER_TYPE(UIObjectiveArenaPauseButtonDisplay, Component);

namespace
{

// Hides the spare lines, and answers how many are left to fill.
template <class Line>
size_t UseLines(const std::vector<Handle<Line>>& lines, const StarObjectivesDTO& stars)
{
    // With three lines and two requirements, the third line is switched off and 2 is returned.
    // With two lines and three requirements, both lines stay on and the third requirement is not
    // shown.
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i]->GetObject().SetActive(i < stars.requirements.size());
    // The smaller size keeps the callers' index inside both vectors.
    return std::min(lines.size(), stars.requirements.size());
}

} // namespace

void UIObjectiveGroupCampaign::Describe(Type<UIObjectiveGroupCampaign>& type)
{
    type.Field("objectives", &UIObjectiveGroupCampaign::objectives);
}

void UIObjectiveGroupCampaign::Show(const StarObjectivesDTO& stars, const ArenaDataTracker* dataTracker)
{
    for (size_t i = 0, count = UseLines(objectives, stars); i < count; ++i)
        objectives[i]->ShowObjective(stars.requirements[i], dataTracker);
}

void UIObjectiveGroupGuild::Describe(Type<UIObjectiveGroupGuild>& type)
{
    type.Field("objectives", &UIObjectiveGroupGuild::objectives);
}

void UIObjectiveGroupGuild::Show(const StarObjectivesDTO& stars, const ArenaDataTracker* dataTracker,
                                 const StarPointsDTO& starPoints, const std::vector<StarProgress>& progress)
{
    for (size_t i = 0, count = UseLines(objectives, stars); i < count; ++i)
    {
        // Progress is matched by position too. If it holds one entry with timesCompleted 2, star 0
        // pays its repeat points, while star 1 lies past the end and counts as a first clear.
        const bool isFirstClear = i >= progress.size() || progress[i].timesCompleted == 0;
        // There must be a point value for each line filled, since at() throws when the index is
        // out of range.
        objectives[i]->ShowObjective(stars.requirements[i], dataTracker, starPoints.pointValues.at(i), isFirstClear);
    }
}

void UIObjectiveGroupChallenge::Describe(Type<UIObjectiveGroupChallenge>& type)
{
    type.Field("challengeObjective", &UIObjectiveGroupChallenge::challengeObjective);
}

void UIObjectiveGroupPauseButton::Describe(Type<UIObjectiveGroupPauseButton>& type)
{
    type.Field("pauseObjectives", &UIObjectiveGroupPauseButton::pauseObjectives);
}

void UIObjectiveGroupPauseButton::Show(const StarObjectivesDTO& stars, const ArenaDataTracker* dataTracker)
{
    for (size_t i = 0, count = UseLines(pauseObjectives, stars); i < count; ++i)
        pauseObjectives[i]->ShowObjectives(stars.requirements[i], dataTracker);
}

void UIObjectiveDisplay::Describe(Type<UIObjectiveDisplay>& type)
{
    type.Field("campaignObjectives", &UIObjectiveDisplay::campaignObjectives);
    type.Field("challengeObjectives", &UIObjectiveDisplay::challengeObjectives);
    type.Field("guildObjectives", &UIObjectiveDisplay::guildObjectives);
}

void UIObjectiveDisplay::DisplayCampaignObjectives(const StarObjectivesDTO& objectives,
                                                   const ArenaDataTracker* dataTracker)
{
    // The group is switched on before it is filled; the other two go off in the same call.
    ShowOnly(*campaignObjectives);
    campaignObjectives->Show(objectives, dataTracker);
}

void UIObjectiveDisplay::DisplayChallengeObjective()
{
    ShowOnly(*challengeObjectives);
    challengeObjectives->Show();
}

void UIObjectiveDisplay::DisplayGuildObjectives(const StarObjectivesDTO& objectives,
                                                const ArenaDataTracker* dataTracker, const StarPointsDTO& starPoints,
                                                const std::vector<StarProgress>& progress)
{
    ShowOnly(*guildObjectives);
    guildObjectives->Show(objectives, dataTracker, starPoints, progress);
}

// Compares addresses, so the argument must be one of the three groups held here; with any other
// component all three would be switched off. All three handles are dereferenced on each call, so
// none may be empty, even if its mode is never shown.
void UIObjectiveDisplay::ShowOnly(const Component& group) const
{
    for (const Component* each :
         std::array<Component*, 3>{&*campaignObjectives, &*challengeObjectives, &*guildObjectives})
        each->GetObject().SetActive(each == &group);
}

void UIObjectiveArenaPauseButtonDisplay::Describe(Type<UIObjectiveArenaPauseButtonDisplay>& type)
{
    type.Field("pauseButtonObjectives", &UIObjectiveArenaPauseButtonDisplay::pauseButtonObjectives);
}

void UIObjectiveArenaPauseButtonDisplay::DisplayPauseButtonObjectives(const StarObjectivesDTO& objectives,
                                                                      const ArenaDataTracker* dataTracker)
{
    // Nothing in this class switches the group off again.
    pauseButtonObjectives->GetObject().SetActive(true);
    pauseButtonObjectives->Show(objectives, dataTracker);
}

} // namespace glimmets
