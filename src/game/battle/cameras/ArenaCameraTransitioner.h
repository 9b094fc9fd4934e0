// Drives the animator that swoops the arena camera in at the intro and leans it during the enemies' turn.
#pragma once

#include "game/foundation/SingletonBehavior.h"

namespace engine
{
class Animator;
}

namespace glimmets
{

class ArenaCameraTransitioner : public SingletonBehavior<ArenaCameraTransitioner>
{
public:
    // Each is named as the animator's parameter.
    enum class Sequence
    {
        PlayIntro
    };
    friend ENUM_NAMES(Sequence, PlayIntro);
    enum class State
    {
        EnemiesTurn
    };
    friend ENUM_NAMES(State, EnemiesTurn);

    static void Describe(Type<ArenaCameraTransitioner>& type);

    void Play(Sequence sequence);
    void SetState(State state, bool value);
    void ResetAnimator();

private:
    Animator& GetAnimator();

    Handle<Animator> animator;
};

} // namespace glimmets
