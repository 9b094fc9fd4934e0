// What a star or an evolution adds to a hero's stats, and the widgets that preview it and count it up.
#pragma once

#include "game/Prelude.h"
#include "game/Texts.h"

namespace engine
{
class Animator;
class Label;
} // namespace engine

namespace glimmets
{

class Actor;

struct StatIncrease
{
    enum class IncreaseType
    {
        Relative,
        Absolute
    };
    using List = std::vector<StatIncrease>;

    static List GetForStarUp(Actor& dataOnlyActor);
    static List GetForEvo(Actor& dataOnlyActor);
    static void AddIfValidIncrease(List& list, StatIncrease increase);

    /// Such as "+12.5%".
    std::string ModifierString() const;

    std::string Name;
    float From = 0;
    float To = 0;
    IncreaseType Type = IncreaseType::Relative;
};

class StatsUpgradePreviewer : public Component
{
public:
    static void Describe(Type<StatsUpgradePreviewer>& type);

    void Clear();
    void Add(const StatIncrease& increase);
    void Show(const StatIncrease::List& increases);

private:
    struct BonusStatEntry
    {
        static void Describe(Type<BonusStatEntry>& type);

        Handle<SceneObject> Group;
        Handle<Label> Name, Value;
    };

    std::vector<BonusStatEntry> bonusStatsEntries;
    size_t nextIndex = 0;
};

/// Counts once, from the moment it is first enabled.
class StatCountUpAnimator : public Component
{
public:
    static void Describe(Type<StatCountUpAnimator>& type);

    void SetValues(float start, float end, std::string format, float waitSeconds, float countSeconds);

private:
    static constexpr const char* increasingParamName = "Increasing";

    void OnEnable() override { StartRoutine(CountUp()); }
    Routine CountUp();
    void ShowValue(float value) const;

    Handle<Animator> animator;
    Handle<Label> valueLabel;
    float initialWaitDuration = 0;
    float countingUpDuration = 0;
    float countingUpTimer = 0;
    float from = 0;
    float to = 0;
    std::string mask;
};

} // namespace glimmets
