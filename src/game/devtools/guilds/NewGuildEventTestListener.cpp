/*
 * Turns guild event callbacks into on-screen lines that fade and vanish. Switching the listener on
 * creates an object that is kept across scenes and registers one handler for each kind of change
 * in the table; every handler appends to the same list of notifications. FixedUpdate ages that
 * list and drops what has expired, and LateUpdate then mirrors it onto a pool of labels, newest
 * first. Switching off deregisters the handlers before the object is destroyed.
 */
#include "game/devtools/guilds/NewGuildEventTestListener.h"

#include "engine/core/Clock.h"
#include "engine/widgets/Panel.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/social/events/GuildEventManager.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(NewGuildEventTestListener, Component);

namespace
{
using Kind = GuildEventManager::Notification;

RunState<Handle<NewGuildEventTestListener>> instance;

/// What each kind of change shows. Updates of the event and of the player's data are too frequent to be of use.
const std::array<std::pair<Kind, const char*>, 6> notificationTexts{
    {{Kind::EventStarted, "Event Started"},
     {Kind::EventEnded, "Event Ended"},
     {Kind::BossMobStarted, "BossMob Started"},
     {Kind::BossMobDamaged, "BossMob Damaged"},
     {Kind::BossMobEnded, "BossMob Ended"},
     {Kind::SocialNodesUpdated, "Social Nodes Updated"}}};
} // namespace

NewGuildEventTestListener::Notification::Notification(std::string text)
    : text(std::move(text)), fadeStart(Clock::Now().AddSeconds(2)), expires(Clock::Now().AddSeconds(3))
{
}

#if GLIMMETS_DEVELOPER
// With change false nothing is altered: the call only reports whether the overlay exists.
bool NewGuildEventTestListener::ToggleListener(bool change)
{
    if (change && !*instance)
    {
        const Handle<SceneObject> overlay = SceneObject::Create("NewGuildEventTestListener");
        KeepAcrossScenes(overlay);
        *instance = overlay->AddComponent<NewGuildEventTestListener>();
        (*instance)->StartListening();
        (*instance)->AddNotification("Started listening!");
    }
    else if (change)
    {
        (*instance)->StopListening();
        Destroy((*instance)->GetObject());
        *instance = {};
    }
    return static_cast<bool>(*instance);
}

CHEAT_VALUE("Test Modes/GE Notifs", NewGuildEventTestListener::ToggleListener);
#endif

Handle<NewGuildEventTestListener> NewGuildEventTestListener::Instance()
{
    return *instance;
}

void NewGuildEventTestListener::StartListening()
{
    for (const auto& [kind, text] : notificationTexts)
    {
        // The callback is stored as well as registered, because StopListening has to hand the same
        // one back. The captured text points to a string literal, so it stays valid after the
        // loop.
        handlers.emplace_back(kind, Callback{this, [this, text] { AddNotification(text); }});
        GuildEventManager::Instance().RegisterCallback(kind, handlers.back().second);
    }
}

void NewGuildEventTestListener::StopListening()
{
    // Emptying the member first makes a second call do nothing. The manager may be gone before
    // this object, so Exists is asked before Instance.
    const auto heard = std::exchange(handlers, {});
    if (!GuildEventManager::Exists())
        return;
    for (const auto& [kind, handler] : heard)
        GuildEventManager::Instance().DeregisterCallback(kind, handler);
}

void NewGuildEventTestListener::AddNotification(std::string text)
{
    notifications.emplace_back(std::move(text));
}

void NewGuildEventTestListener::Awake()
{
    GetObject().SetLayer(Layers::NameToLayer("UI"));
    if (MenuManager::Exists())
        GetTransform().SetParent(MenuManager::Instance().UIRoot()->GetTransform(), Keep::Local);
    GetObject().AddComponent<Panel>()->depth = 5000;
}

void NewGuildEventTestListener::FixedUpdate()
{
    const DateTime now = Clock::Now();
    // Expired entries go first, so now is at most expires below and alpha cannot drop under 0.
    std::erase_if(notifications, [&](const Notification& notification) { return now > notification.expires; });
    for (Notification& notification : notifications)
    {
        // Opaque for two seconds, then linear: 2.5 seconds after creation, half of the last second
        // is over and alpha is 1 - 0.5 = 0.5.
        if (now > notification.fadeStart)
            notification.color.a = 1 - float((now - notification.fadeStart).Ticks()) /
                                           float((notification.expires - notification.fadeStart).Ticks());
    }
}

void NewGuildEventTestListener::LateUpdate()
{
    // The pool only grows; surplus labels are hidden below and used again later.
    while (lines.size() < notifications.size())
    {
        const Handle<Label> line = SceneObject::Create("Line", GetTransform())->AddComponent<Label>();
        line->GetObject().SetLayer(GetObject().Layer());
        line->anchor = Anchor::TopLeft;
        line->pivot = Pivot::TopLeft;
        line->size = textArea;
        line->align = Align::Start;
        line->verticalAlign = Align::Start;
        lines.push_back(line);
    }
    for (size_t k = 0; k < lines.size(); ++k)
    {
        lines[k]->GetObject().SetActive(k < notifications.size());
        if (k >= notifications.size())
            continue;
        // The list is oldest first, so it is read from the back. Of three notifications, label 0
        // shows index 2 at offset -25 and label 2 shows index 0 at -125.
        const Notification& shown = notifications[notifications.size() - 1 - k];
        lines[k]->offset = {10, -(25 + lineHeight * float(k))};
        lines[k]->fontSize = shown.fontSize;
        lines[k]->SetColor(shown.color);
        lines[k]->SetText(shown.text);
    }
}

void NewGuildEventTestListener::OnDestroy()
{
    // Covers destruction by a route other than the cheat; after ToggleListener the handler list is
    // already empty.
    StopListening();
}

} // namespace glimmets
