// One fired actor event, as a handler sees it: its kind, and its payload if it has one.
#pragma once

#include "game/Prelude.h"
#include "game/actors/events/ActorEvents.h"

namespace glimmets
{

inline namespace ActorEventPayloads
{
struct Payload
{
    virtual ~Payload() = default;
};
} // namespace ActorEventPayloads

// One class of ActorEvents, as a value.
class ActorEventKind
{
public:
    template <std::derived_from<ActorEvents::BaseEventWrapper> Kind>
    static ActorEventKind Of()
    {
        return ActorEventKind(typeid(Kind), ActorEvents::IsAbstract<Kind>);
    }

    std::string Name() const { return ReadableName(*type); }
    // One of the shared bases, which stand for no event.
    bool IsAbstract() const { return isAbstract; }
    auto operator<=>(const ActorEventKind&) const = default;

private:
    ActorEventKind(const std::type_info& type, bool isAbstract) : type(&type), isAbstract(isAbstract) {}

    const std::type_info* type;
    bool isAbstract;
};

// Valid only during the fire: copy out of the payload whatever is needed later.
struct ActorEvent
{
    ActorEventKind kind;
    Payload* payload = nullptr;

    // Whether it is of any of these kinds.
    template <class... Kinds>
    bool Is() const
    {
        return ((kind == ActorEventKind::Of<Kinds>()) || ...);
    }

    template <class PayloadType>
    PayloadType* TryAs() const
    {
        return dynamic_cast<PayloadType*>(payload);
    }

    template <class PayloadType>
    PayloadType& As() const
    {
        if (PayloadType* typed = TryAs<PayloadType>())
            return *typed;
        throw InvalidCastError(kind.Name() + " carries no " + ReadableName(typeid(PayloadType)));
    }
};

// A handler that needs neither kind nor payload may take no parameter.
using ActorDelegate = Delegate<void(const ActorEvent&)>;

// A payload on its way into a fire: a named one, a temporary, or none.
struct PayloadRef
{
    PayloadRef(Payload* payload = nullptr) : payload(payload) {}
    PayloadRef(Payload& payload) : payload(&payload) {}
    PayloadRef(Payload&& payload) : payload(&payload) {}

    Payload* payload;
};

} // namespace glimmets
