// Shows, for three seconds each, a large red line whenever the guild event manager reports a change, so that a tester
// can watch the schedule and the boss at work. The cheat menu switches it on and off.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/widgets/text/Label.h"
#include "game/Prelude.h"
#include "game/social/events/GuildEventManager.h"

namespace glimmets
{

class NewGuildEventTestListener : public Component
{
public:
    struct Notification
    {
        explicit Notification(std::string text);

        std::string text;
        // On the device's clock, not the server's.
        DateTime fadeStart;
        DateTime expires;
        /// Font size 50, in opaque red.
        float fontSize = 50;
        Color color{1, 0, 0, 1};
    };

#if GLIMMETS_DEVELOPER
    /// Pressing the cheat makes or removes the overlay; it shows whether there is one.
    static bool ToggleListener(bool change);
#endif
    /// Null while it is off.
    static Handle<NewGuildEventTestListener> Instance();

    void StartListening();
    void StopListening();
    void AddNotification(std::string text);
    /// Oldest first.
    const std::vector<Notification>& Notifications() const { return notifications; }

private:
    static constexpr float lineHeight = 50;
    static constexpr Vector2 textArea{400, 100};

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    std::vector<Notification> notifications;
    std::vector<std::pair<GuildEventManager::Notification, Callback>> handlers;
    /// The newest first, one per notification.
    std::vector<Handle<Label>> lines;
};

} // namespace glimmets
