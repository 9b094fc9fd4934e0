// The flight of a dropped reward from the arena into a row in the HUD. It is only for show: the reward is pending
// already.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Widget;
}

namespace glimmets
{

class RewardBase;
class UIColorWidgetCollection;

// Lines the arrived balls up, from its centre outwards, on a tray of the HUD that grows with the row, so that they read
// as taken and not as drops lying in the arena.
class ArenaPrizeballTarget : public Component
{
public:
    static void Describe(Type<ArenaPrizeballTarget>& type);

    void CollectPrizeball(SceneObject& ball);
    // Gives the collected balls back to their pool.
    void Shutdown();

private:
    void Start() override;
    void FitTray() const;

    float slotWidth = 46;
    // Shown from the first ball on; its width is set to hold the row with this much to spare.
    Handle<Widget> tray;
    float trayPadding = 0;
    // Room at the tray's left end, before the first ball, for the mark that tells what the tray holds.
    float trayLead = 0;
    std::vector<Handle<SceneObject>> collectedBalls;
    Handle<SceneObject> leftChain;
    Handle<SceneObject> rightChain;
};

class PrizeballBehavior : public Component
{
public:
    enum class State
    {
        Idle,
        FlyIn,
        FlyOut
    };

    static void Describe(Type<PrizeballBehavior>& type);

    // From where it stands in the world.
    void StartSequence(const RewardBase& reward);

private:
    void OnEnable() override { state = State::Idle; }
    void Update() override;
    void BeginPhase(State phase, Vector3 position, Vector3 scale);
    // Answers whether the phase is over.
    bool Fly(float duration);

    Handle<UIColorWidgetCollection> colorWidgets;
    float defaultScale = 0.1f;
    float flyInDuration = 0.6f;
    float flyOutDuration = 0.6f;
    float flyInScale = 2;
    float tilt = -20;
    Handle<ArenaPrizeballTarget> target;
    State state = State::Idle;
    Vector3 targetPosition;
    Vector3 targetScale;
    float timer = 0;
};

} // namespace glimmets
