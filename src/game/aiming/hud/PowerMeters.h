// Gauges of a launch's power.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "game/Prelude.h"

namespace glimmets
{

// Two arcs round the aim pivot. It flashes once for each climb to full power.
class UIPivotPowerMeter : public Component
{
public:
    static constexpr const char* HundredPercentEffect = "FX/Prefabs/p_fx_hundredPercentPower";

    static void Describe(Type<UIPivotPowerMeter>& type);

    void SetPower(float power);

private:
    void PlayFullPowerEffect();

    Handle<SpriteWidget> leftMeter;
    Handle<SpriteWidget> rightMeter;
    // From empty to full.
    std::vector<Color> colors;
    bool readyToShowEffect = true;
};

// Two covers that draw back as the power grows.
class UIPowerMeter : public Component
{
public:
    static constexpr const char* activeParam = "Active";

    static void Describe(Type<UIPowerMeter>& type);

    void SetPower(float power);

private:
    void OnEnable() override { SetPower(0); }

    Handle<Animator> animator;
    Handle<ProgressBar> leftMeter;
    Handle<ProgressBar> rightMeter;
};

} // namespace glimmets
