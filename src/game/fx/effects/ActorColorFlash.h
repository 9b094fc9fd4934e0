// Flashes an actor's model when its health changes: in its element's colour for damage, white for healing.
#pragma once

#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEvent.h"
#include "game/data/BasicSettingsDatabaseItem.h"

#include <map>

namespace glimmets
{

class ActorMaterial;

class ActorColorFlashSettings : public BasicSettingsDatabaseItem
{
public:
    /// Red for what is not an element.
    Color DamageColor(const std::string& element) const;

    std::string flashShaderName;
    std::string colorPropertyName;
    std::string blendValuePropertyName;
    float initialBlendValue = 0;
    float finalBlendValue = 0;
    /// Added by a hit that lands during a flash.
    float blendValueIncrement = 0;
    float flashDuration = 0;

private:
    void ReadSettings() override;

    std::map<std::string, Color> damageColors;
};

class ActorColorFlash : public Component
{
public:
    /// Starts a flash, or strengthens the running one.
    void Setup(float healthDelta);
    /// These repeat until TurnOff.
    void TurnOnDamageEffect() { Repeat(-1); }
    void TurnOnHealEffect() { Repeat(1); }
    void TurnOff();
    /// The element's colour, or red, and white.
    void SetDamageColor();
    void SetHealingColor();
    bool IsFlashing() const { return colorIsFlashing; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnHealthChange(const ActorEvent& event);
    void Repeat(float healthDelta);
    /// Null while the actor has no model.
    ActorMaterial* ModelMaterial() const;

    float blendValue = 0;
    float blendValueDifference = 0;
    bool colorIsFlashing = false;
    bool repeat = false;
};

} // namespace glimmets
