/*
 * Remembers which pairs of colliders touch and tells their listeners of beginnings and ends. Begin
 * and EndIf change the list at once but only queue notices, which Report delivers later, so
 * listeners do not run in the middle of these changes. Each notice holds both sides with their
 * disable counts, by which Report drops news that has gone stale.
 */
#include "engine/physics/Touches.h"

#include "engine/core/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine
{
namespace
{

std::vector<Handle<Component>> AudienceOf(const Collider& collider)
{
    auto components = collider.GetObject().GetComponents<Component>();
    // The owner's components are added only if it is another object, or they would hear everything
    // twice.
    if (SceneObject& owner = collider.OwningObject(); &owner != &collider.GetObject())
        std::ranges::copy(owner.GetComponents<Component>(), std::back_inserter(components));
    return components;
}

} // namespace

bool Touches::Side::IsCurrent() const
{
    // A collider that was switched off and on again since the notice was queued has a different
    // count, so the old news is not for it.
    return collider && collider->DisableCount() == disableCount;
}

bool Touches::Contains(const Collider& first, const Collider& second) const
{
    return std::ranges::any_of(current, [&](const Touch& touch) {
        // The simulation may name a pair in either order, so both count as the same touch.
        return (touch.first == &first && touch.second == &second) || (touch.first == &second && touch.second == &first);
    });
}

void Touches::Begin(const Touch& touch)
{
    if (Contains(*touch.first, *touch.second))
        return;
    current.push_back(touch);
    Queue(touch, true);
}

void Touches::EndIf(const std::function<bool(const Touch&)>& hasEnded)
{
    std::erase_if(current, [&](const Touch& touch) {
        if (!hasEnded(touch))
            return false;
        Queue(touch, false);
        return true;
    });
}

void Touches::Forget(const Collider& collider)
{
    // These touches vanish without a notice of their end.
    std::erase_if(current, [&](const Touch& touch) { return touch.first == &collider || touch.second == &collider; });
}

void Touches::Queue(const Touch& touch, bool isBeginning)
{
    pending.push_back(
        {touch, isBeginning, {touch.first, touch.first->DisableCount()}, {touch.second, touch.second->DisableCount()}});
}

void Touches::Report()
{
    // The queue is emptied first, so touches that listeners cause wait for the next Report instead
    // of growing the list under this loop.
    for (const Notice& notice : std::exchange(pending, {}))
    {
        if (!notice.first.IsCurrent() || !notice.second.IsCurrent())
            continue;
        // The second side hears of it even if the first, on hearing, switches itself off.
        Tell(notice, notice.first, notice.second, 1);
        Tell(notice, notice.second, notice.first, -1);
    }
}

void Touches::Tell(const Notice& notice, const Side& receiver, const Side& other, float sign)
{
    // The other side need only exist; it may have been switched off by a listener that heard
    // first.
    if (!receiver.IsCurrent() || !other.collider)
        return;
    const Touch& touch = notice.touch;
    // Each side gets the values from its own view. A normal of (0, 1, 0) and an approach of (0,
    // -5, 0) reach the first side as (0, 1, 0) and (0, 5, 0), the second as (0, -1, 0) and (0, -5,
    // 0).
    const Collision collision{other.collider,    other.collider->AttachedRigidbody(), &other.collider->OwningObject(),
                              touch.where.point, touch.where.normal * sign,           touch.approach * -sign};
    for (const Handle<Component>& component : AudienceOf(*receiver.collider))
    {
        auto* listener = dynamic_cast<ContactListener*>(component.Get());
        // Asked again for each component, as an earlier listener may have destroyed the other
        // collider or this component.
        if (!listener || !other.collider)
            continue;
        Guarded([&] {
            if (touch.isTrigger)
                notice.isBeginning ? listener->OnTriggerEnter(*other.collider)
                                   : listener->OnTriggerExit(*other.collider);
            else
                notice.isBeginning ? listener->OnContactBegin(collision) : listener->OnContactEnd(collision);
        });
    }
}

} // namespace engine
