/*
 * Turns plays into changes of the animator's flag and waits for a marker to report the matching
 * state. Play stores the callback in pending, and Complete runs it, either from OnMarkerHit or
 * from the timeout in WaitForMarker. A single routine serves successive plays, since each one only
 * replaces pending and restarts the timer.
 */
#include "game/ui/menus/TransitionHandler.h"

#include "engine/widgets/Panel.h"

namespace glimmets
{

REGISTER_TYPE(TransitionMarker);
REGISTER_TYPE(TransitionHandler, Component);

void TransitionMarker::Describe(Type<TransitionMarker>& type)
{
    type.Field("markerType", &TransitionMarker::markerType);
}

void TransitionMarker::OnStateEnter(Animator& animator, const AnimatorStateInfo&)
{
    if (const auto handler = animator.GetComponent<TransitionHandler>())
        handler->OnMarkerHit(markerType);
}

void TransitionHandler::Describe(Type<TransitionHandler>& type)
{
    type.OptionalField("animator", &TransitionHandler::animator);
}

void TransitionHandler::Play(Mode mode, Callback onDone)
{
    const bool isIntro = mode == Mode::Intro;
    // Already there: nothing to play, so the animator is left as it is.
    if (isActive == isIntro)
    {
        isWanted = isIntro;
        MarkComingIn();
        return Execute(onDone);
    }
    SetWanted(isIntro);
    isActive = isIntro;
    const std::optional<Pending> replaced = std::exchange(pending, Pending{mode, std::move(onDone)});
    waitForMarkerTimer = waitForMarkerFailDelay;
    if (!waiting)
        waiting = StartRoutine(WaitForMarker());
    MarkComingIn();
    // The replaced callback runs last, when the new play is fully set up, so it may itself call
    // Play.
    if (replaced)
        Execute(replaced->onDone);
}

void TransitionHandler::Execute(const Callback& action)
{
    if (action)
        action();
}

void TransitionHandler::SetWanted(bool wanted)
{
    isWanted = wanted;
    if (!animator)
        animator = GetComponent<Animator>();
    animator->SetBool(activeParameter, wanted);
    MarkComingIn();
}

void TransitionHandler::MarkComingIn()
{
    // Play sets isActive as soon as an intro starts, so a pending intro is checked as well.
    // Otherwise the mark would vanish before the marker.
    const bool introPending = pending && pending->mode == Mode::Intro;
    if (const auto panel = GetComponent<Panel>())
        panel->comingIn = isWanted && (introPending || !isActive);
}

void TransitionHandler::OnMarkerHit(TransitionMarker::MarkerType marker)
{
    isActive = marker == TransitionMarker::MarkerType::Active;
    if (pending && isActive == (pending->mode == Mode::Intro))
        Complete();
    MarkComingIn();
}

Routine TransitionHandler::WaitForMarker()
{
    while (pending)
    {
        co_await NextFrame();
        waitForMarkerTimer -= Time::UnscaledDeltaTime();
        // A marker may have completed the play during the wait, hence the second look at pending.
        if (pending && waitForMarkerTimer <= 0)
            Guarded([this] { Complete(); });
    }
}

void TransitionHandler::Complete()
{
    // Emptied before the callback runs, so that a play started there is not lost.
    const Pending finished = *std::exchange(pending, std::nullopt);
    MarkComingIn();
    // An object that is wanted again by the time its outro ends stays active.
    if (finished.mode == Mode::Outro && !isWanted)
        GetObject().SetActive(false);
    Execute(finished.onDone);
}

void TransitionHandler::OnDisable()
{
    // No marker will come now. Completing is left to the next frame, when whoever switched it off has finished.
    waitForMarkerTimer = 0;
    isActive = isWanted = false;
    MarkComingIn();
}

void TransitionHandler::OnDestroy()
{
    // The routine cannot finish the play any more, so its callback is run here.
    if (pending)
        Execute(std::exchange(pending, std::nullopt)->onDone);
}

} // namespace glimmets
