// Covers the screen, and reports a press and a release on one and the same actor of the wanted side.
#pragma once

#include "engine/widgets/touch/TouchReceiver.h"
#include "game/actors/core/Actor.h"

namespace glimmets
{

class UIAbilityActorTouchDetector : public Component, public TouchReceiver
{
public:
    enum class Mode
    {
        Ally,
        Enemy
    };

    void OnPress(bool isDown) override;

    Delegate<void(const Handle<Actor>&)> onSelect;
    Mode mode = Mode::Ally;

private:
    Handle<Actor> pendingTouchSelectionActor;
};

} // namespace glimmets
