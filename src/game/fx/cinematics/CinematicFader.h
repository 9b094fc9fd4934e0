#pragma once

#include "engine/render/Camera.h"
#include "engine/render/ScreenTint.h"
#include "game/Prelude.h"

namespace glimmets
{

// Fades a cinematic's camera to black, or from it.
class CinematicFader : public Component
{
public:
    static void Describe(Type<CinematicFader>& type);

    void Awake() override;
    void Update() override;

    // Builds the overlay in front of the camera.
    void Init(Handle<Camera> camera);
    void FadeIn(float seconds, Callback done) { Begin(-1, seconds, std::move(done)); }
    void FadeOut(float seconds, Callback done) { Begin(1, seconds, std::move(done)); }
    // Stops where it is, and calls the fade's callback.
    void EndCurrentFade();

private:
    void Begin(float direction, float seconds, Callback done);

    Handle<Camera> movieCamera;
    Handle<ScreenTint> image;
    // 1 towards black, -1 towards clear, 0 when still.
    float fadeDir = 0;
    float alpha = 0;
    float time = 1;
    Callback onDone;
};

} // namespace glimmets
