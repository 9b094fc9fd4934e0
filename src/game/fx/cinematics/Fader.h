#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"
#include "game/data/BasicSettingsDatabaseItem.h"

namespace glimmets
{

// How fast, and between which alphas, a Fader fades.
class FaderSettings : public BasicSettingsDatabaseItem
{
public:
    float FadeInDuration() const { return GetByKey<float>("FadeInDuration"); }
    float FadeOutDuration() const { return GetByKey<float>("FadeOutDuration"); }
    float FadeStartAlpha() const { return GetByKey<float>("FadeStartAlpha"); }
    float FadeTargetAlpha() const { return GetByKey<float>("FadeTargetAlpha"); }
};

// Fades a material in when it starts, and out again when told to end.
class Fader : public Component
{
public:
    enum class EState
    {
        Idle,
        FadeIn,
        FadeOut
    };

    static void Describe(Type<Fader>& type);

    void Awake() override;
    void Start() override;
    void Update() override { Update(Time::DeltaTime()); }

    void Update(float deltaTime);
    // Sets the alpha that matches the state.
    void Setup();
    void SetAlpha(float alpha) { fadingMaterial->SetColor(fadingMaterial->GetColor().WithAlpha(alpha)); }
    void End() { state = EState::FadeOut; }

    Handle<Material> fadingMaterial;

private:
    // Answers whether the alpha has arrived.
    bool FadeTowards(float target, float deltaTime, float duration);

    EState state = EState::FadeIn;
    const FaderSettings* settings = nullptr;
};

} // namespace glimmets
