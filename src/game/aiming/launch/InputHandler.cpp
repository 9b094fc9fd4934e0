/*
 * Starts and updates the game's input, and offers its own object to the touch router as the
 * receiver of last resort.
 */
#include "game/aiming/launch/InputHandler.h"

#include "engine/widgets/touch/TouchRouter.h"
#include "game/ui/input/TarnwickInput.h"

namespace glimmets
{

REGISTER_TYPE(InputHandler, Component);

void InputHandler::AwakeDerived()
{
    TarnwickInput::Init();
    TouchRouter::SetFallThrough(GetObject());
}

void InputHandler::Update()
{
    TarnwickInput::Update();
}

void InputHandler::OnDestroyDerived()
{
    // Drops the subscribers along with the handler.
    OnPressEvent.Clear();
    OnDragEvent.Clear();
}

} // namespace glimmets
