#pragma once

#include "game/fx/cinematics/CinematicFader.h"

namespace glimmets
{

// The component on the root of each cinematic's template.
class CinematicSequence : public Component
{
public:
    static void Describe(Type<CinematicSequence>& type);

    void Start() override;
    // Without a camera there is nothing to fade, and `onDone` is called at once.
    void FadeOut(Callback onDone);

private:
    Handle<Camera> movieCamera;
    float fadeOutTime = 0.5f;
    Handle<CinematicFader> fader;
};

} // namespace glimmets
