// One line of a battle's objectives: a sentence, coloured by whether the battle has met it. Before the battle there is
// no tracker, and nothing is met.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/maps/records/StarRecords.h"

namespace glimmets
{

class ArenaDataTracker;
class UIColorWidgetCollection;

class UIObjectiveBase : public Component
{
public:
    static void Describe(Type<UIObjectiveBase>& type);

    static bool IsRequirementMet(const ScoringRequirementDTO& requirement, const ArenaDataTracker* dataTracker);
    static std::string GetStarObjectiveDescription(const ScoringRequirementDTO& requirement);

protected:
    void ShowObjective(const std::string& description, bool isMet);

private:
    Handle<Label> descriptionLabel;
    Handle<UIColorWidgetCollection> colorWidgetCollection;
};

class UIObjectiveCampaign : public UIObjectiveBase
{
public:
    void ShowObjective(const ScoringRequirementDTO& requirement, const ArenaDataTracker* dataTracker);
};

class UIObjectiveChallenge : public UIObjectiveBase
{
public:
    void ShowObjective();
};

class UIObjectiveGuild : public UIObjectiveBase
{
public:
    static void Describe(Type<UIObjectiveGuild>& type);

    void ShowObjective(const ScoringRequirementDTO& requirement, const ArenaDataTracker* dataTracker,
                       const PointValueDTO& pointValue, bool isFirstClear);

private:
    Handle<Label> pointsLabel;
};

// A marker with no text.
class UIObjectiveArenaPause : public UIObjectiveBase
{
public:
    void ShowObjectives(const ScoringRequirementDTO& requirement, const ArenaDataTracker* dataTracker)
    {
        ShowObjective("", IsRequirementMet(requirement, dataTracker));
    }
};

} // namespace glimmets
