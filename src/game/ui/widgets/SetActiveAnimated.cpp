/*
 * Picks the way to show or hide by what the object carries: a TransitionHandler first, then an
 * Animator, then plain switching. Only the first path finishes later, through the callback handed
 * to the handler.
 */
#include "game/ui/widgets/SetActiveAnimated.h"

#include "game/ui/menus/TransitionHandler.h"

namespace glimmets
{

void SetActiveAnimated(const Handle<SceneObject>& object, bool active, Callback onDone)
{
    if (active)
        object->SetActive(true);
    if (const auto handler = object->GetComponent<TransitionHandler>())
    {
        if (active)
            return handler->PlayIntro(std::move(onDone));
        return handler->PlayOutro([handler, onDone] {
            // By the end of the outro the handler may be gone or the object wanted again; then it
            // is not switched off, but `onDone` still runs.
            if (handler && !handler->IsWanted())
                handler->GetObject().SetActive(false);
            onDone();
        });
    }
    if (const auto animator = object->GetComponent<Animator>())
        animator->SetBool(TransitionHandler::activeParameter, active);
    else if (!active)
        object->SetActive(false);
    onDone();
}

bool activeSelfAnimated(const Handle<SceneObject>& object)
{
    const auto animator = object->GetComponent<Animator>();
    return object->ActiveSelf() && (!animator || animator->GetBool(TransitionHandler::activeParameter));
}

} // namespace glimmets
