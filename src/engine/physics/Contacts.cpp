/*
 * Tracks touching pairs and tells the components on both sides when a touch begins or ends. Begin
 * and EndIf change the list of pairs and queue notices, and Report delivers these later, so
 * listeners do not run while the list is being changed. Each notice stores both colliders' disable
 * counts, by which Report drops news that has gone stale.
 */
#include "engine/physics/Contacts.h"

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
    // The owner differs when the body sits on an object above the collider's. Without this test,
    // components of a collider beside its body would hear everything twice.
    if (SceneObject& owner = collider.OwningObject(); &owner != &collider.GetObject())
        std::ranges::copy(owner.GetComponents<Component>(), std::back_inserter(components));
    return components;
}

} // namespace

bool Contacts::Side::IsCurrent() const
{
    return collider && collider->DisableCount() == disableCount;
}

bool Contacts::Contains(const Collider& first, const Collider& second) const
{
    return std::ranges::any_of(current, [&](const Contact& contact) {
        // A pair is the same touch whichever collider is named first.
        return (contact.first == &first && contact.second == &second) ||
               (contact.first == &second && contact.second == &first);
    });
}

void Contacts::Begin(const Contact& contact)
{
    if (Contains(*contact.first, *contact.second))
        return;
    current.push_back(contact);
    Queue(contact, true);
}

void Contacts::EndIf(const std::function<bool(const Contact&)>& hasEnded)
{
    std::erase_if(current, [&](const Contact& contact) {
        if (!hasEnded(contact))
            return false;
        Queue(contact, false);
        return true;
    });
}

void Contacts::Forget(const Collider& collider)
{
    // Queues no end. Notices already pending stay, and fall away in Report if the collider's
    // disable count has changed since.
    std::erase_if(current,
                  [&](const Contact& contact) { return contact.first == &collider || contact.second == &collider; });
}

void Contacts::Queue(const Contact& contact, bool isBeginning)
{
    pending.push_back({contact,
                       isBeginning,
                       {contact.first, contact.first->DisableCount()},
                       {contact.second, contact.second->DisableCount()}});
}

void Contacts::Report()
{
    // The queue is emptied before any listener runs, so what a listener causes to be queued waits
    // for the next Report instead of changing the list being walked.
    for (const Notice& notice : std::exchange(pending, {}))
    {
        if (!notice.first.IsCurrent() || !notice.second.IsCurrent())
            continue;
        // The second side hears of it even if the first, on hearing, switches itself off.
        Tell(notice, notice.first, notice.second, 1);
        Tell(notice, notice.second, notice.first, -1);
    }
}

void Contacts::Tell(const Notice& notice, const Side& receiver, const Side& other, float sign)
{
    // The receiver must still be current, while the other side need only exist.
    if (!receiver.IsCurrent() || !other.collider)
        return;
    const Contact& contact = notice.contact;
    // The contact is stored as the first side sees it. With an approach of (3, 0, 0) the first is
    // told (-3, 0, 0), the second's velocity as seen from it, and the second is told (3, 0, 0).
    const Collision collision{other.collider,      other.collider->AttachedRigidbody(), &other.collider->OwningObject(),
                              contact.where.point, contact.where.normal * sign,         contact.approach * -sign};
    for (const Handle<Component>& component : AudienceOf(*receiver.collider))
    {
        auto* listener = dynamic_cast<ContactListener*>(component.Get());
        // Checked for every component, since the listener before may have destroyed the other
        // collider.
        if (!listener || !other.collider)
            continue;
        Guarded([&] {
            if (contact.isTrigger)
                notice.isBeginning ? listener->OnTriggerEnter(*other.collider)
                                   : listener->OnTriggerExit(*other.collider);
            else
                notice.isBeginning ? listener->OnContactBegin(collision) : listener->OnContactEnd(collision);
        });
    }
}

} // namespace engine
