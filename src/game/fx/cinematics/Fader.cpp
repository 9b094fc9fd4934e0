/*
 * Moves a material's alpha between two values from the database, keeping the progress in the
 * material itself.
 */
#include "game/fx/cinematics/Fader.h"

#include "game/data/Database.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(FaderSettings, "Data/Database/XML/FaderSettings.xml");

REGISTER_TYPE(Fader, Component);

void Fader::Describe(Type<Fader>& type)
{
    type.Field("fadingMaterial", &Fader::fadingMaterial);
    type.Method("End", &Fader::End);
}

void Fader::Awake()
{
    settings = &Database::Instance().GetItem<FaderSettings>();
}

void Fader::Start()
{
    state = EState::FadeIn;
    Setup();
    // With no fade-in duration, even this zero step arrives at the target, and the state becomes
    // Idle.
    Update(0);
}

void Fader::Setup()
{
    SetAlpha(state == EState::FadeIn ? Require(settings).FadeStartAlpha() : Require(settings).FadeTargetAlpha());
}

void Fader::Update(float deltaTime)
{
    const FaderSettings& tuning = Require(settings);
    if (state == EState::FadeOut)
        FadeTowards(tuning.FadeStartAlpha(), deltaTime, tuning.FadeOutDuration());
    else if (state == EState::FadeIn && FadeTowards(tuning.FadeTargetAlpha(), deltaTime, tuning.FadeInDuration()))
        state = EState::Idle;
}

bool Fader::FadeTowards(float target, float deltaTime, float duration)
{
    // The speed is 1 / duration whatever the distance: going from 0 to 0.5 with a duration of 2
    // takes 1 second.
    const float alpha =
        duration > 0 ? Math::MoveTowards(fadingMaterial->GetColor().a, target, deltaTime / duration) : target;
    SetAlpha(alpha);
    return alpha == target;
}

} // namespace glimmets
