// The game-wide notification bus: anyone can listen for, or announce, an event by name, in any letter case.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{
/// Base of every notification's payload.
struct EventArgs
{
    virtual ~EventArgs() = default;
    /// What a tutorial step's hook is compared with.
    virtual std::string ToString() const { return {}; }
};

/// Receives the event's name in lower case, and its payload or null. The payload lasts only for the call.
using NotificationEvent = Delegate<void(const std::string& eventName, const EventArgs* payload)>;

namespace EventManager
{
/// A callback that is registered already moves to the end of the order.
void RegisterToEvent(std::string_view eventName, const NotificationEvent& callback);
void UnregisterFromEvent(std::string_view eventName, const NotificationEvent& callback);

/// Calls those that were listening when it began; an error in one stops the rest and reaches the caller. Answers
/// whether anyone has ever registered for the name.
bool NotifyEvent(std::string_view eventName, const EventArgs* payload = nullptr);
bool NotifyEvent(std::string_view eventName, const EventArgs& payload);
/// Notifies the name, and then "<object name>.<instance id>.<name>" for those who listen to this one object.
void NotifyEventFrom(const SceneObject& sender, std::string_view eventName);

void ClearAllEventRegistration();
} // namespace EventManager
} // namespace glimmets
