// One fixed step of motion. Bodies go in straight lines from one impact to the next, each found by a sweep and answered
// by the bounce formula, so nothing tunnels at any speed and a shot follows the path that sphere casts predict.
#pragma once

#include "engine/physics/ConvexShape.h"
#include "engine/scene/Layers.h"

namespace engine
{

class Collider;
class PhysicsWorld;
class Rigidbody;
class Contacts;

class Simulation
{
public:
    Simulation(const PhysicsWorld& world, Contacts& contacts, float step);

    void Run();

private:
    // A body that is not kinematic.
    struct Mover
    {
        Rigidbody* body;
        Vector3 start;
        Vector3 travelled;
        int impacts = 0;
    };

    // A collider as it stands during the step.
    struct Piece
    {
        Collider* collider;
        const Rigidbody* body;
        Mover* mover;
        ConvexShape shape;
        int layer;
        LayerMask collidesWith;
        bool isTrigger;

        // Whether it can start a touch, being a trigger or on a mover.
        bool IsLively() const { return isTrigger || mover; }
        bool CanTouch(const Piece& other) const;
        bool IsFree() const;
        Vector3 Velocity() const;
        // How its velocity changes under a unit impulse.
        Vector3 Yield(Vector3 direction) const;
    };

    struct Meeting
    {
        const Piece* first;
        const Piece* second;
        Impact impact;
    };

    template <typename Visit>
    void ForEachNearPair(float seconds, Visit visit);
    bool ResolveOverlaps();
    float AdvanceToNextImpact(float seconds);
    void Move(Mover& mover, Vector3 offset);
    void Bounce(const Meeting& meeting);
    void BeginContact(const Piece& first, const Piece& second, const Separation& where);
    void EndPartedContacts();

    Contacts& contacts;
    float step;
    std::vector<Mover> movers;
    std::vector<Piece> pieces;
    std::vector<AlignedBox> reaches;
};

} // namespace engine
