// Plays an object's intro and outro through its animator's flag "Active", and hears from the markers on the animator's
// states when they are over. Every play completes exactly once: at its marker, or else when it is replaced, cut short
// or overdue. An object that is simply activated plays its intro too.
#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace glimmets
{

class TransitionMarker : public StateBehaviour
{
public:
    enum class MarkerType
    {
        Active,
        Inactive
    };

    static void Describe(Type<TransitionMarker>& type);
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

private:
    MarkerType markerType = MarkerType::Active;
};

ENUM_NAMES(TransitionMarker::MarkerType, Active, Inactive)

class TransitionHandler : public Component
{
public:
    enum class Mode
    {
        Intro,
        Outro
    };

    static constexpr auto activeParameter = "Active";
    // In real seconds, since menus also move while the game is paused.
    static constexpr float waitForMarkerFailDelay = 3;

    static void Describe(Type<TransitionHandler>& type);

    TransitionHandler() { KeepRoutinesWhileInactive(); }

    // These complete at once when the object is shown, or hidden, already. An outro deactivates the object.
    void PlayIntro(Callback onDone = {}) { Play(Mode::Intro, std::move(onDone)); }
    void PlayOutro(Callback onDone = {}) { Play(Mode::Outro, std::move(onDone)); }
    // Keeps an object that has only just been activated out of sight.
    void HoldIntro(bool held) { SetWanted(!held); }
    // Whether it is shown, or on its way in.
    bool IsWanted() const { return isWanted; }
    void OnMarkerHit(TransitionMarker::MarkerType marker);
    // Calls the action when there is one.
    static void Execute(const Callback& action);

protected:
    void OnEnable() override { SetWanted(true); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Pending
    {
        Mode mode;
        Callback onDone;
    };

    void Play(Mode mode, Callback onDone);
    void SetWanted(bool wanted);
    // Tells the object's panel whether it is on its way in and not yet there, so that it takes the touches of its area
    // from its first frame.
    void MarkComingIn();
    Routine WaitForMarker();
    void Complete();

    Handle<Animator> animator;
    std::optional<Pending> pending;
    RunningRoutine waiting;
    float waitForMarkerTimer = 0;
    bool isActive = false;
    bool isWanted = false;
};

} // namespace glimmets
