/*
 * Keeps an ordered list of listeners for each lower-case event name and calls them on
 * notification. Registering creates the entry for a name, and unregistering leaves it there even
 * when empty, so NotifyEvent goes on answering true for that name until ClearAllEventRegistration.
 */
#include "game/foundation/EventManager.h"

#include "engine/core/Strings.h"

namespace glimmets::EventManager
{
namespace
{
/// The listeners of one event name.
class EventHandlerClass
{
public:
    void Invoke(const std::string& eventName, const EventArgs* payload) const
    {
        // Loops over a copy, since a callback may register or unregister and so change the list.
        // One that is removed meanwhile is still called this time.
        for (const NotificationEvent& callback : std::vector(eventHandler))
            callback(eventName, payload);
    }

    void AddCallback(const NotificationEvent& callback)
    {
        RemoveCallback(callback);
        eventHandler.push_back(callback);
    }

    void RemoveCallback(const NotificationEvent& callback)
    {
        // Callbacks that have become empty are swept out along with the given one.
        std::erase_if(eventHandler, [&](const NotificationEvent& held) { return !held || held == callback; });
    }

private:
    std::vector<NotificationEvent> eventHandler;
};

RunState<std::unordered_map<std::string, EventHandlerClass>> eventCollection;

EventHandlerClass* Find(const std::string& lowerName)
{
    const auto found = eventCollection->find(lowerName);
    return found == eventCollection->end() ? nullptr : &found->second;
}
} // namespace

void RegisterToEvent(std::string_view eventName, const NotificationEvent& callback)
{
    (*eventCollection)[Strings::ToLower(eventName)].AddCallback(callback);
}

void UnregisterFromEvent(std::string_view eventName, const NotificationEvent& callback)
{
    if (EventHandlerClass* handler = Find(Strings::ToLower(eventName)))
        handler->RemoveCallback(callback);
}

bool NotifyEvent(std::string_view eventName, const EventArgs* payload)
{
    const std::string lowerName = Strings::ToLower(eventName);
    const EventHandlerClass* handler = Find(lowerName);
    if (!handler)
        return false;
    // The handler is not touched after this call, as a listener may have cleared the collection.
    handler->Invoke(lowerName, payload);
    return true;
}

bool NotifyEvent(std::string_view eventName, const EventArgs& payload)
{
    return NotifyEvent(eventName, &payload);
}

void NotifyEventFrom(const SceneObject& sender, std::string_view eventName)
{
    // Built before any listener runs. Object "Door" with id 12 and event "Open" reaches listeners
    // of "door.12.open".
    const std::string qualifiedName = fmt::format("{}.{}.{}", sender.Name(), sender.InstanceId(), eventName);
    NotifyEvent(eventName);
    NotifyEvent(qualifiedName);
}

void ClearAllEventRegistration()
{
    eventCollection->clear();
}
} // namespace glimmets::EventManager
