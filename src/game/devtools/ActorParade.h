// Lines up every hero, villain and obstacle in an arena, and has them all attack, take a hit or die at once.
#pragma once

#include "game/actors/creation/ActorManager.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class ActorParade : public Component
{
public:
    static void Describe(Type<ActorParade>& type);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Each time in the next element and the next evolution.
    void OnLineUp();
    void OnAttack();
    void OnHit();
    void OnDie();

    void Enter(const std::string& tag, ActorCategory category);
    void HurtAll(float shareOfHealth) const;

    Handle<Label> status;
    std::unique_ptr<ActorManager> actors;
    int round = -1;
    int placesTaken = 0;
};

} // namespace glimmets
