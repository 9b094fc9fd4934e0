// Which pairs of colliders are touching, and the beginnings and ends that their objects have yet to hear of.
#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/ConvexShape.h"

namespace engine
{

class Collider;

struct Contact
{
    Collider* first = nullptr;
    Collider* second = nullptr;
    bool isTrigger = false;
    Separation where;
    // The first's velocity as the second saw it.
    Vector3 approach;
};

class Contacts
{
public:
    // Does nothing for a pair that is touching already.
    void Begin(const Contact& contact);
    void EndIf(const std::function<bool(const Contact&)>& hasEnded);
    // Drops a collider's touches without an end.
    void Forget(const Collider& collider);
    // Tells the listeners, in the order in which things happened.
    void Report();

private:
    // One collider of a notice, which a listener may switch off or destroy before the notice's turn comes.
    struct Side
    {
        Handle<Collider> collider;
        unsigned disableCount;

        bool IsCurrent() const;
    };

    struct Notice
    {
        Contact contact;
        bool isBeginning;
        Side first;
        Side second;
    };

    bool Contains(const Collider& first, const Collider& second) const;
    void Queue(const Contact& contact, bool isBeginning);
    static void Tell(const Notice& notice, const Side& receiver, const Side& other, float sign);

    std::vector<Contact> current;
    std::vector<Notice> pending;
};

} // namespace engine
