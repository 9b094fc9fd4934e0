// The widgets that show what a piece of gear gives, and its level.
#pragma once

#include "game/Prelude.h"
#include "game/items/gear/GearToken.h"

namespace engine
{
class Animator;
class Label;
class ProgressBar;
} // namespace engine

namespace glimmets
{

class UIColorWidget;

/// A row for each modifier, with an arrow for the way it would move the hero's stat.
class HeroGearStatsPanel : public Component
{
public:
    struct Row
    {
        static void Describe(Type<Row>& type);

        Handle<SceneObject> root;
        Handle<Label> stat;
        Handle<Label> quantity;
        Handle<Animator> arrow;
    };

    static void Describe(Type<HeroGearStatsPanel>& type);
    static const char* GetArrowState(float changeValue);

    /// `changes` go by modifier; a row without one shows no change.
    void Show(const GearToken& token, const std::vector<float>& changes = {});

private:
    std::vector<Row> rows;
};

/// A row for each modifier, with its value now and at the next level.
class HeroGearUpgradeStatsPanel : public Component
{
public:
    struct Row
    {
        static void Describe(Type<Row>& type);

        Handle<SceneObject> root;
        Handle<Label> stat;
        Handle<Label> currentQuantity;
        Handle<Label> upgradeQuantity;
    };

    static void Describe(Type<HeroGearUpgradeStatsPanel>& type);

    void Show(const GearToken& token);

private:
    std::vector<Row> rows;
    Handle<Label> gearCurrentLevel;
    Handle<Label> gearUpgradedLevel;
    /// All that speaks of the next level, which the top level lacks.
    std::vector<Handle<SceneObject>> nextLevelParts;
};

/// One stat as it would be, and by how much it changes.
class HeroGearCompareStatPrimary : public Component
{
public:
    static void Describe(Type<HeroGearCompareStatPrimary>& type);

    void Show(float oldValue, float predictedValue, const GearStatModifier& modifier);

private:
    void DisplayStatChanges(float difference, bool isPercentage);

    Handle<Label> statName;
    Handle<Label> currentStats;
    Handle<Label> statChanges;
};

class HeroGearUpgradeStarContainer : public Component
{
public:
    static void Describe(Type<HeroGearUpgradeStarContainer>& type);

    void UpdateStars(const GearToken& token);

private:
    std::vector<Handle<UIColorWidget>> gearLevelColorWidgets;
};

class HeroGearPanelLevelMeter : public Component
{
public:
    static void Describe(Type<HeroGearPanelLevelMeter>& type);

    void Load(const GearToken& token);

private:
    Handle<ProgressBar> LevelSlider;
    Handle<Label> LevelLabel;
};

} // namespace glimmets
