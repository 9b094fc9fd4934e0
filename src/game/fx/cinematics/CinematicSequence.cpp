/*
 * Gives a cinematic a fader on its own camera and passes the request to fade out on to it.
 */
#include "game/fx/cinematics/CinematicSequence.h"

namespace glimmets
{

REGISTER_TYPE(CinematicSequence, Component);

void CinematicSequence::Describe(Type<CinematicSequence>& type)
{
    type.OptionalField("movieCamera", &CinematicSequence::movieCamera);
    type.Field("fadeOutTime", &CinematicSequence::fadeOutTime);
}

void CinematicSequence::Start()
{
    if (!movieCamera)
        return;
    fader = GetObject().AddComponent<CinematicFader>();
    fader->Init(movieCamera);
}

void CinematicSequence::FadeOut(Callback onDone)
{
    // The fader is made in Start, so before that the callback also runs at once.
    if (fader)
        fader->FadeOut(fadeOutTime, std::move(onDone));
    else
        onDone();
}

} // namespace glimmets
