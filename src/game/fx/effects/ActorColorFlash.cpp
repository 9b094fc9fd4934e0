/*
 * Swaps a model's shader for a flash shader, picks the colour by the sign of the health change,
 * and moves a blend value towards its final value each frame. Health events and outside calls both
 * go through Setup; Update carries the flash on, and TurnOff restores the default shader.
 * colorIsFlashing tells a running flash from a new one, and repeat makes Update start over where
 * it would otherwise stop.
 */
#include "game/fx/effects/ActorColorFlash.h"

#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/data/Database.h"

namespace glimmets
{

namespace
{
const ActorColorFlashSettings& Settings()
{
    return Database::Instance().GetItem<ActorColorFlashSettings>();
}
} // namespace

REGISTER_DATABASE_ITEM(ActorColorFlashSettings, "Data/Database/XML/ActorColorFlashSettings.xml");
REGISTER_TYPE(ActorColorFlash, Component);

void ActorColorFlashSettings::ReadSettings()
{
    flashShaderName = GetByKey<std::string>("flashShaderName");
    colorPropertyName = GetByKey<std::string>("colorPropertyName");
    blendValuePropertyName = GetByKey<std::string>("blendValuePropertyName");
    initialBlendValue = GetByKey<float>("initialBlendValue");
    finalBlendValue = GetByKey<float>("finalBlendValue");
    blendValueIncrement = GetByKey<float>("blendValueIncrement");
    flashDuration = GetByKey<float>("flashDuration");
    for (const std::string element : {"fire", "water", "magic", "earth", "tech"})
    {
        // The keys are built from the element, as in fireDamageColor, and the three numbers become
        // an opaque colour.
        const auto rgb = GetByKey<Vector3>(element + "DamageColor");
        damageColors[element] = {rgb.x, rgb.y, rgb.z, 1};
    }
}

Color ActorColorFlashSettings::DamageColor(const std::string& element) const
{
    const auto found = damageColors.find(element);
    return found != damageColors.end() ? found->second : Color{1, 0, 0, 1};
}

// A discarded actor loses its subscriptions, so each spawn subscribes anew.
void ActorColorFlash::OnEnable()
{
    ActorEventManager::Instance().SubscribeToDirectEvent<ActorEvents::ActorHealthChange>(
        GetComponent<Actor>(), {this, &ActorColorFlash::OnHealthChange});
}

void ActorColorFlash::OnDisable()
{
    if (ActorEventManager::Exists())
        ActorEventManager::Instance().UnsubscribeFromDirectEvent<ActorEvents::ActorHealthChange>(
            GetComponent<Actor>(), {this, &ActorColorFlash::OnHealthChange});
    // Update does not run while the component is disabled, so the flash shader would stay on the
    // model.
    if (colorIsFlashing)
        TurnOff();
}

void ActorColorFlash::OnHealthChange(const ActorEvent& event)
{
    Setup(event.As<FloatPayload>().value);
}

ActorMaterial* ActorColorFlash::ModelMaterial() const
{
    // Looked up at each use and not stored, since the model can be absent; callers have to test
    // the result.
    const auto actor = GetComponent<Actor>();
    const auto appearance = actor ? actor->Data().TryGet<AppearanceDataComponent>() : nullptr;
    return appearance && appearance->Model() ? &appearance->Model()->GetMaterial() : nullptr;
}

void ActorColorFlash::SetDamageColor()
{
    const auto element = GetComponent<Actor>()->Data().TryGet<ElementDataComponent>();
    if (ActorMaterial* material = ModelMaterial())
        material->SetMaterialColor(Settings().colorPropertyName,
                                   Settings().DamageColor(element ? element->GetElement() : ""));
}

void ActorColorFlash::SetHealingColor()
{
    if (ActorMaterial* material = ModelMaterial())
        material->SetMaterialColor(Settings().colorPropertyName, Color::white);
}

void ActorColorFlash::Setup(float healthDelta)
{
    ActorMaterial* material = ModelMaterial();
    if (!material)
        return;
    const ActorColorFlashSettings& settings = Settings();
    material->SetShader(settings.flashShaderName);
    // A change of 0 sets no colour, but still starts or strengthens a flash.
    if (healthDelta < 0)
        SetDamageColor();
    else if (healthDelta > 0)
        SetHealingColor();
    // With an initial value of 1, an increment of 0.2 and a final value of 0, a hit that lands
    // when the blend has dropped to 0.5 lifts it to 0.7, not back to 1.
    blendValue =
        std::exchange(colorIsFlashing, true) ? blendValue + settings.blendValueIncrement : settings.initialBlendValue;
    // The whole distance left is spread over flashDuration, so each hit restarts the clock: 0.7
    // over 0.5 seconds moves 1.4 a second.
    blendValueDifference = blendValue - settings.finalBlendValue;
}

void ActorColorFlash::Repeat(float healthDelta)
{
    // While an effect repeats, further calls do nothing, even for the other colour, until TurnOff
    // clears the flag.
    if (!std::exchange(repeat, true))
        Setup(healthDelta);
}

void ActorColorFlash::Update()
{
    if (!colorIsFlashing)
        return;
    const ActorColorFlashSettings& settings = Settings();
    blendValue = Math::MoveTowards(blendValue, settings.finalBlendValue,
                                   blendValueDifference * Time::DeltaTime() / settings.flashDuration);
    const bool ended = blendValue == settings.finalBlendValue;
    ActorMaterial* material = ModelMaterial();
    // Losing the model ends the flash too, even a repeating one.
    if (!material || (ended && !repeat))
        return TurnOff();
    // The restart comes before the write, so a repeating flash jumps back to its initial value
    // without showing the final one.
    if (ended)
        blendValue = settings.initialBlendValue;
    material->SetMaterialFloat(settings.blendValuePropertyName, blendValue);
}

void ActorColorFlash::TurnOff()
{
    if (ActorMaterial* material = ModelMaterial())
        material->RestoreDefaultShader();
    blendValue = Settings().initialBlendValue;
    colorIsFlashing = false;
    repeat = false;
}

} // namespace glimmets
