/*
 * Works on its own copy of the world: the constructor turns bodies into movers and colliders into
 * pieces, and the transforms are written only at the end of Run. Run first accelerates the movers,
 * ends parted contacts and pushes overlapping solids apart, then advances from impact to impact
 * until the step's time is used up. Pieces point into movers and meetings into pieces, so neither
 * vector may grow after construction.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine
{
namespace
{

// A touch ends once the shapes are this far apart.
constexpr float partingGap = 2e-3f;
constexpr int maxOverlapPasses = 4;
// A wedged body would bounce for ever without time passing; after this many impacts it sits out the rest of the step.
constexpr int maxImpactsPerStep = 24;
// A contact cannot push bodies when the square of its normal's part along their free axes is below this.
constexpr float minFreedom = 1e-4f;
// A falling body settles instead of bouncing when it lands no faster than this many steps of gravity make it.
constexpr float settlingSteps = 3;

} // namespace

bool Simulation::Piece::CanTouch(const Piece& other) const
{
    // Colliders of one body never touch each other, and neither do two solids that both lack a
    // mover.
    return collidesWith.Contains(other.layer) && (!body || body != other.body) && (IsLively() || other.IsLively());
}

bool Simulation::Piece::IsFree() const
{
    // Once its impacts are used up, a mover counts as immovable: Velocity and Yield give zero to
    // its partners, though the body itself keeps its velocity for the next step.
    return mover && mover->impacts < maxImpactsPerStep;
}

Vector3 Simulation::Piece::Velocity() const
{
    return IsFree() ? body->Velocity() : Vector3{};
}

Vector3 Simulation::Piece::Yield(Vector3 direction) const
{
    // The freedom is measured before dividing by the mass, so heavy bodies are not taken for stuck
    // ones. Direction (0.6, 0.8, 0) with y frozen leaves (0.6, 0, 0), and a mass of 2 makes that
    // (0.3, 0, 0).
    const Vector3 free = IsFree() ? body->AlongFreeAxes(direction) : Vector3{};
    return free.SqrMagnitude() < minFreedom ? Vector3{} : free / body->Mass();
}

Simulation::Simulation(const PhysicsWorld& world, Contacts& contacts, float step) : contacts(contacts), step(step)
{
    // All movers must be in place before the pieces take their addresses, as a growing vector
    // would move them.
    for (Rigidbody* body : world.Bodies())
    {
        if (!body->IsKinematic())
            movers.push_back({body, body->GetTransform().Position()});
    }
    pieces.reserve(world.Colliders().size());
    for (Collider* collider : world.Colliders())
    {
        const Rigidbody* body = collider->AttachedRigidbody().Get();
        // A collider without a body, or on a kinematic one, matches no mover and gets a null
        // pointer.
        const auto mover = std::ranges::find(movers, body, &Mover::body);
        const int layer = collider->GetObject().Layer();
        pieces.push_back({collider, body, mover == movers.end() ? nullptr : &*mover, collider->WorldShape(), layer,
                          Physics::LayersTouching(layer), collider->IsTrigger()});
    }
}

void Simulation::Run()
{
    for (Mover& mover : movers)
        mover.body->Accelerate(step);
    EndPartedContacts();
    // Pushing one pair apart can press a piece into a third, so the passes repeat until nothing
    // moves or four are done.
    for (int pass = 0; pass < maxOverlapPasses && ResolveOverlaps(); ++pass)
    {
    }
    // Impacts may take no time at all, yet the loop ends: each bounce uses up one impact of at
    // least one mover, and without a bounce all the remaining time passes.
    for (float left = step; left > 0;)
        left -= AdvanceToNextImpact(left);
    for (const Mover& mover : movers)
    {
        if (mover.travelled.SqrMagnitude() > 0)
            mover.body->GetTransform().SetPosition(mover.start + mover.travelled);
    }
}

// Visits once each pair that may touch within the given time.
template <typename Visit>
void Simulation::ForEachNearPair(float seconds, Visit visit)
{
    // The boxes are not renewed while pairs are visited, so a piece that ResolveOverlaps pushes
    // towards a new neighbour may meet it only in a later pass.
    reaches.clear();
    for (const Piece& piece : pieces)
        reaches.push_back(piece.shape.Reach(piece.Velocity() * seconds));
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        if (!pieces[i].IsLively())
            continue;
        for (std::size_t j = 0; j < pieces.size(); ++j)
        {
            // Two lively pieces would come up from both sides, so the later turn is skipped, as is
            // a piece paired with itself. A piece that is not lively has no turn of its own and is
            // taken at any index: with only 1 and 2 lively among three, the candidates are (1,0),
            // (1,2) and (2,0).
            const bool hadItsTurn = j <= i && pieces[j].IsLively();
            if (!hadItsTurn && reaches[i].Meets(reaches[j]) && pieces[i].CanTouch(pieces[j]))
                visit(pieces[i], pieces[j]);
        }
    }
}

// Begins the touches of whatever was placed inside something, and pushes solids apart. True if anything moved.
bool Simulation::ResolveOverlaps()
{
    bool moved = false;
    ForEachNearPair(0, [&](const Piece& first, const Piece& second) {
        const Separation gap = Separate(first.shape, second.shape);
        if (gap.distance >= -overlapSlop)
            return;
        // Triggers and immovable pairs begin their touch as well, but leave before the push.
        BeginContact(first, second, gap);
        const Vector3 firstYield = first.Yield(gap.normal);
        const Vector3 secondYield = second.Yield(-gap.normal);
        // The two yields point opposite ways, so their difference adds up what both sides give.
        // Masses of 1 and 3 that overlap by 0.4 yield 1 and 1/3, which makes 4/3, and they move
        // 0.3 and 0.1.
        const float give = (firstYield - secondYield).Magnitude();
        if (first.isTrigger || second.isTrigger || give == 0)
            return;
        if (first.mover)
            Move(*first.mover, firstYield * (-gap.distance / give));
        if (second.mover)
            Move(*second.mover, secondYield * (-gap.distance / give));
        moved = true;
    });
    return moved;
}

// Moves everything until the next bounce, or for the whole time if there is none, and returns the time that took.
float Simulation::AdvanceToNextImpact(float seconds)
{
    std::optional<Meeting> bounce;
    std::vector<Meeting> crossings;
    ForEachNearPair(seconds, [&](const Piece& first, const Piece& second) {
        // The first shape is swept by the relative motion, as if the second stood still.
        const Vector3 motion = (first.Velocity() - second.Velocity()) * seconds;
        const auto impact = motion.SqrMagnitude() > 0 ? Sweep(first.shape, motion, second.shape) : std::nullopt;
        if (!impact)
            return;
        const bool canBounce = !first.isTrigger && !second.isTrigger &&
                               (first.Yield(impact->normal) + second.Yield(impact->normal)).SqrMagnitude() > 0;
        // Triggers, and pairs in which neither side can yield along the normal, touch without
        // stopping anything.
        if (!canBounce)
            crossings.push_back({&first, &second, *impact});
        else if (!bounce || impact->fraction < bounce->impact.fraction)
            bounce = Meeting{&first, &second, *impact};
    });

    const float fraction = bounce ? bounce->impact.fraction : 1;
    std::ranges::stable_sort(crossings, {}, [](const Meeting& meeting) { return meeting.impact.fraction; });
    for (const Meeting& crossing : crossings)
    {
        // Crossings later than the bounce are dropped, since it changes the velocities; the next
        // call finds those that still happen. With 0.02 seconds left and a bounce at fraction
        // 0.25, a crossing at 0.5 is dropped and 0.005 seconds pass.
        if (crossing.impact.fraction <= fraction)
            BeginContact(*crossing.first, *crossing.second, crossing.impact);
    }
    for (Mover& mover : movers)
    {
        if (mover.impacts < maxImpactsPerStep)
            Move(mover, mover.body->Velocity() * (seconds * fraction));
    }
    // Comes after the move, so that something fast can enter and leave a thin trigger within one
    // call and both are noted.
    EndPartedContacts();
    if (bounce)
        Bounce(*bounce);
    return seconds * fraction;
}

void Simulation::Move(Mover& mover, Vector3 offset)
{
    if (offset.SqrMagnitude() == 0)
        return;
    mover.travelled += offset;
    // All pieces of the body shift together, so later sweeps start from where it now is.
    for (Piece& piece : pieces)
    {
        if (piece.mover == &mover)
            piece.shape.center += offset;
    }
}

void Simulation::Bounce(const Meeting& meeting)
{
    const Piece& first = *meeting.first;
    const Piece& second = *meeting.second;
    const Vector3 normal = meeting.impact.normal;
    // The normal is the sweep's, but the point is measured again, now that the shapes have been
    // moved to the moment of impact.
    Separation where = meeting.impact;
    where.point = Separate(first.shape, second.shape).point;
    // Must come before the velocities change, because the contact records the speed of approach.
    BeginContact(first, second, where);

    // The normal points from the second piece to the first, so this is positive while they
    // approach: falling at 5 onto a floor with normal (0, 1, 0) gives 5.
    const float closing = Vector3::Dot(second.Velocity() - first.Velocity(), normal);
    const bool falls = (first.mover && first.body->UseGravity()) || (second.mover && second.body->UseGravity());
    // With gravity 9.81 and a step of 0.02 the limit is about 0.59; slower landings get no bounce,
    // which spares a resting body endless small hops.
    const bool settles = falls && closing <= Physics::Gravity().Magnitude() * step * settlingSteps;
    const float restitution = settles ? 0 : Physics::Restitution(*first.collider, *second.collider);
    // A mass of 2 closing at 5 on something fixed, with restitution 0.5, gets 1.5 * 5 / 0.5 = 15.
    // Its yield of 0.5 turns that into a change of 7.5, so it leaves at 2.5. The divisor is not
    // zero, as only pairs that can yield bounce.
    const float impulse =
        (1 + restitution) * closing / Vector3::Dot(first.Yield(normal) + second.Yield(normal), normal);
    for (const auto& [piece, direction] : {std::pair{&first, normal}, std::pair{&second, -normal}})
    {
        if (!piece->IsFree())
            continue;
        piece->mover->body->SetVelocity(piece->Velocity() + piece->Yield(direction) * impulse);
        ++piece->mover->impacts;
    }
}

void Simulation::BeginContact(const Piece& first, const Piece& second, const Separation& where)
{
    contacts.Begin({first.collider, second.collider, first.isTrigger || second.isTrigger, where,
                    first.Velocity() - second.Velocity()});
}

void Simulation::EndPartedContacts()
{
    contacts.EndIf([&](const Contact& contact) {
        // The searches are not checked for failure: both colliders must still be in the world,
        // which PhysicsWorld::Remove ensures by forgetting a collider's contacts.
        const Piece& first = *std::ranges::find(pieces, contact.first, &Piece::collider);
        const Piece& second = *std::ranges::find(pieces, contact.second, &Piece::collider);
        // A touch also ends when its trigger state or the layers' agreement has changed, even if
        // the shapes still meet.
        return contact.isTrigger != (first.isTrigger || second.isTrigger) ||
               !first.collidesWith.Contains(second.layer) || Separate(first.shape, second.shape).distance > partingGap;
    });
}

} // namespace engine
