// The status effects that take an actor's turn away, or dictate it.
#pragma once

#include "game/actors/status/StatusEffectBase.h"

namespace glimmets
{

// The owner loses its turns, and its default, passive and triggered abilities fall silent.
class LockingStatusEffectBase : public StatusEffectBase
{
public:
    LockingStatusEffectBase();

protected:
    void OnBegin() override;
    void OnShutdown() override;
};

class ShockedStatusEffect : public LockingStatusEffectBase
{
};

// Also all but stops a rolling owner.
class StunStatusEffect : public LockingStatusEffectBase
{
    void OnBegin() override;
};

// The owner counts as water. Once knocked into a slide, it hurts the creatures that it runs into.
class FrozenStatusEffect : public LockingStatusEffectBase
{
    void OnBegin() override;
    void OnUpdate() override;
    void OnShutdown() override;
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::CollisionEnter>(); }
    void OnExecute(const ActorEvent& event) override;

    bool isMoving = false;
};

// The owner faces its originator, and the AI makes it attack that one. It ends when the originator dies.
class TauntStatusEffect : public StatusEffectBase
{
public:
    TauntStatusEffect();

private:
    void OnBegin() override;
    void OnUpdate() override;
    void OnShutdown() override;

    Vector3 lastOriginatorPosition;
};

} // namespace glimmets
