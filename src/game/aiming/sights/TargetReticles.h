// The aiming controllers that mark a place: where a jumper will land, or where an ability will strike.
#pragma once

#include "engine/animation/Animator.h"
#include "game/aiming/sights/LaserSights.h"

namespace glimmets
{

// A reticle that follows the end of the path, targets whoever is in range of it, and stays there once the actor goes.
template <class Controller>
class UIAimingReticle : public Controller
{
public:
    static constexpr float reticleFollowSpeed = 20;
    static constexpr const char* isValidParamName = "noTarget";

protected:
    ActorEventKind TerminationEventType() const override;
    void OnSetup(const Handle<Actor>& actor) override;
    void OnUpdateUI(const PredictedPath& path) override;
    void OnReset() override;
    void OnShutdown() override;

    static bool IsAimed(const PredictedPath& path) { return !path.segments.empty() && path.startingPower != 0; }
    virtual void SetValidState(bool isValid);
    virtual void OnLaunchActor();
    void OnAbilityInitiated(const ActorEvent& event);

    Handle<Animator> anim;

private:
    void RestAtActor();

    Vector3 pathTerminal;
};

class UIAimingAbilityTarget : public UIAimingReticle<UIAimingController>
{
public:
    static void Describe(Type<UIAimingAbilityTarget>& type);
};

// Adds a straight laser to the reticle.
class UIAimingJumperTarget : public UIAimingReticle<UIAimingLaserSightBase>
{
public:
    static constexpr const char* defaultColorType = "neutral";
    static constexpr const char* invalidColorType = "negative";

    static void Describe(Type<UIAimingJumperTarget>& type);

private:
    void OnUpdateUI(const PredictedPath& path) override;
    void SetValidState(bool isValid) override;
    void OnLaunchActor() override;
};

} // namespace glimmets
