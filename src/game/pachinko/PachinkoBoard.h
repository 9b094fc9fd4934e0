// A falling hero gathers points at the gates that it passes, and hands them in at a goal.
#pragma once

#include "engine/physics/Collision.h"
#include "game/actors/core/Actor.h"

#include <set>

namespace glimmets
{

class PachinkoHeroController : public Component
{
public:
    int score = 0;
};

/// Scores each hero once.
class PachinkoGateController : public Component, public ContactListener
{
public:
    static void Describe(Type<PachinkoGateController>& type);

    void OnTriggerEnter(Collider& other) override;

private:
    int scoreValue = 0;
    std::set<std::string> collidedActors;
};

class PachinkoGoalController : public Component, public ContactListener
{
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace glimmets
