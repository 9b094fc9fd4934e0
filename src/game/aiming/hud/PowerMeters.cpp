/*
 * Draws launch power in two ways: arcs that fill and change colour, and covers that shrink. Both
 * take the power as a share of full and are driven by SetPower alone; only the arcs remember
 * something between calls, namely whether the flash is due.
 */
#include "game/aiming/hud/PowerMeters.h"

#include "game/assets/pool/PrefabCacheManager.h"
#include "game/foundation/helpers/ValueUtils.h"
#include "game/fx/effects/particles/ReturnParticleSystemVFXToCacheWhenDone.h"

namespace glimmets
{

REGISTER_TYPE(UIPivotPowerMeter, Component);
REGISTER_TYPE(UIPowerMeter, Component);

void UIPivotPowerMeter::Describe(Type<UIPivotPowerMeter>& type)
{
    type.Field("leftMeter", &UIPivotPowerMeter::leftMeter);
    type.Field("rightMeter", &UIPivotPowerMeter::rightMeter);
    type.Field("colors", &UIPivotPowerMeter::colors);
}

void UIPivotPowerMeter::SetPower(float power)
{
    // A roller's share may exceed 1, so it is cut here before it sets fill and colour.
    power = Math::Clamp01(power);
    for (const Handle<SpriteWidget>& meter : {leftMeter, rightMeter})
    {
        meter->SetFillAmount(power);
        meter->SetColor(ColorUtils::LerpColors(colors, power));
    }
    // Powers of 0.8, 1, 1, 0.9, 1 flash twice: the second 1 finds the flag down, and 0.9 raises it
    // again.
    if (power >= 1 && readyToShowEffect)
        PlayFullPowerEffect();
    readyToShowEffect = power < 1;
}

void UIPivotPowerMeter::PlayFullPowerEffect()
{
    const Handle<PrefabCacheInstance> effect =
        PrefabCacheManager::Instance().GetInstance(HundredPercentEffect, GetTransform());
    // A cached instance may still carry this component from earlier use, hence get or add.
    effect->GetObject().GetOrAddComponent<ReturnParticleSystemVFXToCacheWhenDone>();
    effect->GetObject().SetLayerRecursively(GetObject().Layer());
    effect->GetTransform().SetLocalPosition(Vector3::zero);
}

void UIPowerMeter::Describe(Type<UIPowerMeter>& type)
{
    type.Field("animator", &UIPowerMeter::animator);
    type.Field("leftMeter", &UIPowerMeter::leftMeter);
    type.Field("rightMeter", &UIPowerMeter::rightMeter);
}

void UIPowerMeter::SetPower(float power)
{
    // The bars are covers, so they run backwards: at power 0.25 each still covers 0.75.
    leftMeter->SetValue(1 - power);
    rightMeter->SetValue(1 - power);
    animator->SetBool(activeParam, power > 0);
}

} // namespace glimmets
