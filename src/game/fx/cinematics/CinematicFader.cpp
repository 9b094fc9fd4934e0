/*
 * Lays a tint over a cinematic's camera and moves its alpha between 0 and 1 frame by frame, then
 * calls the callback given for that fade.
 */
#include "game/fx/cinematics/CinematicFader.h"

namespace glimmets
{

REGISTER_TYPE(CinematicFader, Component);

void CinematicFader::Describe(Type<CinematicFader>& type)
{
    type.OptionalField("movieCamera", &CinematicFader::movieCamera);
}

void CinematicFader::Awake()
{
    if (movieCamera)
        Init(movieCamera);
}

void CinematicFader::Init(Handle<Camera> camera)
{
    movieCamera = camera;
    const auto canvas = SceneObject::Create("FaderCanvas", GetTransform());
    image = SceneObject::Create("FaderImage", canvas->GetTransform())->AddComponent<ScreenTint>();
    image->Cover(*camera);
    image->color = Color::clear;
}

void CinematicFader::Begin(float direction, float seconds, Callback done)
{
    EndCurrentFade();
    fadeDir = direction;
    alpha = direction > 0 ? 0 : 1;
    time = seconds;
    onDone = std::move(done);
}

void CinematicFader::EndCurrentFade()
{
    // The state is cleared before the callback runs, so a callback that starts another fade keeps
    // it.
    fadeDir = 0;
    std::exchange(onDone, nullptr)();
}

void CinematicFader::Update()
{
    if (!image || fadeDir == 0)
        return;
    // A 0.5 second fade at 0.1 seconds a frame moves by 0.2 each time; with no duration it ends in
    // one step. Clamping lands on exactly 0 or 1, which the end test needs.
    alpha = Math::Clamp01(alpha + fadeDir * (time > 0 ? Time::DeltaTime() / time : 1));
    image->color = Color::black.WithAlpha(alpha);
    if (alpha == (fadeDir > 0 ? 1 : 0))
        EndCurrentFade();
}

} // namespace glimmets
