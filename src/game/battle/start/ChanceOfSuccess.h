// The gauge that rates a squad's chances against its foes, and the popup that explains it.
#pragma once

#include "game/battle/hud/cards/CardData.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

// Sweeps to its goal and then trembles: the lower the goal, the more.
class ChanceOfSuccessNeedle : public Component
{
public:
    static void Describe(Type<ChanceOfSuccessNeedle>& type);

    // From 0 to 1. The sweep starts afresh.
    void SetTargetPercentage(float value);
    void Reset();

    Event<> onTargetReached;

private:
    void Update() override;
    void Sweep();
    void Tremble();
    void SetAngle();

    Vector3 rotationAxis{0, 0, -1};
    float minRotation = 90;
    float maxRotation = 270;
    float maxJitterRotation = 20;
    float percentagePerSecond = 1;
    float jitterPercentagePerSecond = 8;

    float currentPercentage = 0;
    float targetPercentage = 0;
    float currentJitterPercentage = 0;
    float relativeJitterPerSecond = 0;
    bool goPositive = true;
};

class ChanceOfSuccess : public Component
{
public:
    using Cards = std::vector<CardData>;

    static void Describe(Type<ChanceOfSuccess>& type);

    // From 0 to 1, by levels, elements and counters.
    static float GetScore(const Cards& a, const Cards& b);
    // 1 when every card of b is countered by one of a, else 0.
    static float GetRecommendationScore(const Cards& a, const Cards& b);

    void SetChanceADefeatsB(const Cards& a, const Cards& b);
    void Reset();

private:
    void ShowMessage();

    Handle<ChanceOfSuccessNeedle> needle;
    Handle<Label> message;
    float score = 0;
};

class ChanceOfSuccessInfoPopup : public MenuBase
{
public:
    static void Describe(Type<ChanceOfSuccessInfoPopup>& type);

    void Show(const MenuContext&) override {}
    void Pop();
};

} // namespace glimmets
