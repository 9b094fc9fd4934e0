/*
 * Both lists of event names are filled from data, and switching the component on or off sends the
 * matching one through Broadcast.
 */
#include "game/foundation/components/NotifyEnableState.h"

#include "game/foundation/EventManager.h"

namespace glimmets
{
REGISTER_TYPE(NotifyEnableState, Component);

void NotifyEnableState::Describe(Type<NotifyEnableState>& type)
{
    type.Field("onEnableBroadcasts", &NotifyEnableState::onEnableBroadcasts);
    type.Field("onDisableBroadcasts", &NotifyEnableState::onDisableBroadcasts);
}

// Sends the names in list order, with this component's object as the source; an empty list sends
// nothing.
void NotifyEnableState::Broadcast(const std::vector<std::string>& eventNames) const
{
    for (const std::string& eventName : eventNames)
        EventManager::NotifyEventFrom(GetObject(), eventName);
}
} // namespace glimmets
