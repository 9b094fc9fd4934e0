// The four views of the stats panel: the stats as they are, the next evolution, the next star, and role and class.
#pragma once

#include "game/heroes/detail/stats/HeroStatsPanel.h"

namespace engine
{
// Named below only inside Handle, so declarations are enough here; code that calls into one of
// these widgets has to include its header.
class Label;
class SpriteWidget;
class TextureWidget;
} // namespace engine

namespace glimmets
{

class Actor;
class ActorData;
class ActorPortraitBase;
class StarRatingDisplay;
class StatsUpgradePreviewer;
class UIColorWidgetCollection;
class UIStarRating;

class HeroStatsPanel_Core : public HeroStatsPanelBase
{
public:
    static void Describe(Type<HeroStatsPanel_Core>& type);

    void Draw(const ActorData& actorData, Actor& dataOnlyActor) override;

private:
    // The five stats that StatIncrease::GetForStarUp compares. The next line begins with the four
    // of GetForEvo; elementBonusLabel belongs to neither.
    Handle<Label> hitPointsLabel, attackDamageLabel, defenseLabel, effectPowerLabel, effectDefenseLabel;
    Handle<Label> critChanceLabel, critDamageLabel, accuracyLabel, resistanceLabel, elementBonusLabel;
    Handle<UIStarRating> starRating;
    Handle<UIColorWidgetCollection> ElementWidgets;
};

class HeroStatsPanel_Evo : public HeroStatsPanelBase
{
public:
    static void Describe(Type<HeroStatsPanel_Evo>& type);

    // dataOnlyActor is not const: StatIncrease::GetForEvo takes such an actor and writes the
    // hero's evolution level into it before predicting.
    void Draw(const ActorData& actorData, Actor& dataOnlyActor) override;

private:
    // Of the four views, this one alone has a clean-up step of its own.
    void OnDestroy() override;

    Handle<SceneObject> groupActive, groupInactive, newLookText, newLookTextBackground;
    Handle<ActorPortraitBase> newLookPortrait;
    Handle<Label> newLookLevelText, newSkillName;
    Handle<TextureWidget> newSkillIcon;
    // Shows one row for each changed stat, so up to four for a list from StatIncrease::GetForEvo.
    Handle<StatsUpgradePreviewer> statsPreviewer;
};

class HeroStatsPanel_StarUp : public HeroStatsPanelBase
{
public:
    static void Describe(Type<HeroStatsPanel_StarUp>& type);

    void Draw(const ActorData& actorData, Actor& dataOnlyActor) override;

private:
    Handle<SceneObject> groupShowNextStar, groupMaxedOut;
    // Needs room for five rows when given a full list from StatIncrease::GetForStarUp.
    Handle<StatsUpgradePreviewer> statsPreviewer;
    Handle<StarRatingDisplay> starRatingDisplay;
};

class HeroStatsPanel_Skills : public HeroStatsPanelBase
{
public:
    static void Describe(Type<HeroStatsPanel_Skills>& type);

    void Draw(const ActorData& actorData, Actor& dataOnlyActor) override;

private:
    Handle<SpriteWidget> roleIcon, typeIcon;
    Handle<Label> roleTitle, typeTitle;
};

} // namespace glimmets
