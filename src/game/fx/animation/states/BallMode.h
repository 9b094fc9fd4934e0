// Curls an assembled model up into a bare, spinning head. It does nothing to a single template.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class Actor;
class ActorModel;

class BallMode
{
public:
    void Begin(const Actor& actor);
    void Spin(float degrees);
    // Also after the actor has given its model back, which must not stay curled up in its pool.
    void End();

private:
    Handle<ActorModel> model;
};

} // namespace glimmets
