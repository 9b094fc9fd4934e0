/*
 * Turns one scoring requirement into a line: a localized sentence, and a colour for whether the
 * tracker's score has reached it. The derived lines work out the text and the met state, then hand
 * both to UIObjectiveBase::ShowObjective, which does the drawing. The guild line adds the points
 * that the star is worth.
 */
#include "game/battle/hud/objectives/UIObjectives.h"

#include "engine/core/Strings.h"
#include "game/battle/stats/ArenaDataTracker.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

REGISTER_TYPE(UIObjectiveBase, Component);
REGISTER_TYPE(UIObjectiveCampaign, UIObjectiveBase);
REGISTER_TYPE(UIObjectiveChallenge, UIObjectiveBase);
REGISTER_TYPE(UIObjectiveGuild, UIObjectiveBase);
REGISTER_TYPE(UIObjectiveArenaPause, UIObjectiveBase);

namespace
{

// Which heroes count, as in "with Fire Smacker heroes".
std::string DescribeSubject(const ScoringRequirementDTO& requirement)
{
    // Names fill up from the front and the rest stay empty. With an element and a type but no
    // role, names[0] is the element, names[1] the type, names[2] is empty and count is 2.
    std::array<std::string, 3> names;
    size_t count = 0;
    const auto add = [&]<class Constraint>(Constraint constraint) {
        if (constraint != Constraint::All)
            names.at(count++) = LocalizeUtils::GetString(EnumName(constraint));
    };
    add(requirement.elementConstraint);
    add(requirement.roleConstraint);
    add(requirement.typeConstraint);
    // The number of names picks the text, from OBJECTIVE_SUBJECT_CONSTRAINT_0 to
    // OBJECTIVE_SUBJECT_CONSTRAINT_3, so each of these four keys needs a translation.
    return LocalizeUtils::GetString(fmt::format("OBJECTIVE_SUBJECT_CONSTRAINT_{0}", count), names[0], names[1],
                                    names[2]);
}

} // namespace

void UIObjectiveBase::Describe(Type<UIObjectiveBase>& type)
{
    type.OptionalField("descriptionLabel", &UIObjectiveBase::descriptionLabel);
    type.OptionalField("colorWidgetCollection", &UIObjectiveBase::colorWidgetCollection);
}

bool UIObjectiveBase::IsRequirementMet(const ScoringRequirementDTO& requirement, const ArenaDataTracker* dataTracker)
{
    // Reaching the score exactly is enough. The null test must come first, as it guards the call.
    return dataTracker && dataTracker->GetScore(requirement) >= requirement.requiredScore;
}

std::string UIObjectiveBase::GetStarObjectiveDescription(const ScoringRequirementDTO& requirement)
{
    const std::string statistic = EnumName(requirement.index);
    // A required score of 1 takes the plain key and 3 takes the one ending in _P. Both get the
    // score and the subject as arguments.
    const std::string key = requirement.requiredScore < 2 ? fmt::format("OBJECTIVE_{0}", statistic)
                                                          : fmt::format("OBJECTIVE_{0}_P", statistic);
    return Strings::Trim(LocalizeUtils::GetString(key, requirement.requiredScore, DescribeSubject(requirement)));
}

void UIObjectiveBase::ShowObjective(const std::string& description, bool isMet)
{
    // Both parts are optional, so a line may have only a text or only a colour.
    if (descriptionLabel)
        descriptionLabel->SetText(description);
    if (colorWidgetCollection)
        colorWidgetCollection->ShowColorType(isMet ? "positive" : "neutral");
}

void UIObjectiveCampaign::ShowObjective(const ScoringRequirementDTO& requirement, const ArenaDataTracker* dataTracker)
{
    UIObjectiveBase::ShowObjective(GetStarObjectiveDescription(requirement),
                                   IsRequirementMet(requirement, dataTracker));
}

void UIObjectiveChallenge::ShowObjective()
{
    // There is no requirement to measure here, so the line stays neutral.
    UIObjectiveBase::ShowObjective(LocalizeUtils::GetString("CHALLENGE_OBJECTIVE"), false);
}

void UIObjectiveGuild::Describe(Type<UIObjectiveGuild>& type)
{
    type.Field("pointsLabel", &UIObjectiveGuild::pointsLabel);
}

void UIObjectiveGuild::ShowObjective(const ScoringRequirementDTO& requirement, const ArenaDataTracker* dataTracker,
                                     const PointValueDTO& pointValue, bool isFirstClear)
{
    UIObjectiveBase::ShowObjective(GetStarObjectiveDescription(requirement),
                                   IsRequirementMet(requirement, dataTracker));
    // The first clear and later ones have separate point values; whether the star is met now plays
    // no part in the choice.
    const int points = isFirstClear ? pointValue.firstStarPoints : pointValue.repeatStarPoints;
    pointsLabel->SetText(LocalizeUtils::GetString("STAR_CONDITION_POINTS", points));
}

} // namespace glimmets
