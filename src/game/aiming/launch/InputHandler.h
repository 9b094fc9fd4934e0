// Receives the presses and drags that no control on the screen took: those meant for the arena.
#pragma once

#include "engine/widgets/touch/TouchReceiver.h"
#include "game/foundation/SingletonBehavior.h"

namespace glimmets
{

class InputHandler : public SingletonBehavior<InputHandler>, public TouchReceiver
{
public:
    void OnPress(bool isDown) override { OnPressEvent(isDown); }
    void OnDrag(Vector2 delta) override { OnDragEvent(delta); }

    Event<bool> OnPressEvent;
    Event<Vector2> OnDragEvent;

private:
    void AwakeDerived() override;
    void Update() override;
    void OnDestroyDerived() override;
};

} // namespace glimmets
