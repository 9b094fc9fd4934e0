/*
 * Keeps at most one pooled particle effect on an actor while its power is above 0. The first such
 * update takes it from the cache, and later ones adjust its strength and heading until a power of
 * 0 or less, or End, gives it back.
 */
#include "game/aiming/states/SpinUpEffect.h"

#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/fx/effects/particles/ParticleSystemInterpolator.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

void SpinUpEffect::UpdateSpinVFX(Actor& actor, float power)
{
    if (power <= 0)
        return End();
    // Colour and parent are set in Begin alone, so End must come before another actor's wind-up.
    if (!spinVfx)
        Begin(actor);
    spinVfx->GetComponent<ParticleSystemInterpolator>()->SetInterpolationValue(power);
    spinVfx->GetTransform().SetEulerAngles({0, PivotOf(actor).GetPivotRotation(), 0});
}

void SpinUpEffect::Begin(Actor& actor)
{
    spinVfx = PrefabCacheManager::Instance().GetInstance(spinVfxPrefab);
    spinVfx->GetComponent<UIColorWidgetCollection>()->ShowColorType(
        actor.Data().Get<ElementDataComponent>().GetElement());
    TransformExtensions::SetParentAndIdentity(
        spinVfx->GetTransform(), actor.Data().Get<AppearanceDataComponent>().Model()->HeadTransform()->Parent());
}

void SpinUpEffect::End()
{
    // Emptying the handle first makes a repeated End harmless.
    if (const Handle<PrefabCacheInstance> effect = std::exchange(spinVfx, nullptr))
        effect->ReturnToCache();
}

} // namespace glimmets
