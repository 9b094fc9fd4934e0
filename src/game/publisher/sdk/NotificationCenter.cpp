/*
 * Routes native notifications to observers by name. AddObserver and RemoveObserver keep one
 * handler set for each name, and HandleNativeMessage parses the native text and raises the set
 * that matches. Whether a name is in the map decides if the native side must be told, so the map
 * and the native calls have to change together.
 */
#include "game/publisher/sdk/NotificationCenter.h"

#include "engine/core/Json.h"
#include "engine/core/Lifetime.h"
#include "engine/io/Digest.h"
#include "game/publisher/sdk/Bridge.h"
#include "game/publisher/sdk/tarnwickPurchaseAndroid.h"

namespace glimmets
{
namespace
{

const engine::NativeClass notifications("Notifications");

} // namespace

void NotificationHandlerSet::AddHandler(NotificationHandler handler)
{
    handlerList.push_back(std::move(handler));
}

void NotificationHandlerSet::RemoveHandler(const NotificationHandler& handler)
{
    // Handlers are matched by equality, so a caller must pass one equal to the one it added.
    if (const auto found = std::find(handlerList.begin(), handlerList.end(), handler); found != handlerList.end())
        handlerList.erase(found);
}

void NotificationHandlerSet::Raise(const std::string& arg) const
{
    // A copy, as a handler may add or remove handlers, or remove this very set.
    for (const NotificationHandler& handler : std::vector(handlerList))
    {
        // The try stands inside the loop so that the handlers after a failing one still run.
        try
        {
            handler(arg);
        }
        catch (const std::exception&)
        {
            continue;
        }
    }
}

NotificationCenter& NotificationCenter::Instance()
{
    static engine::RunState<NotificationCenter> instance;
    return *instance;
}

void NotificationCenter::AddObserver(NotificationHandler handler, const std::string& notificationName)
{
    // The native call comes before the insertion. If it throws, the name is not in the map, and
    // the next AddObserver tries the call again.
    if (!notificationsByName.contains(notificationName))
        notifications.Call("AddObserver", notificationName);
    notificationsByName[notificationName].AddHandler(std::move(handler));
}

void NotificationCenter::RemoveObserver(const NotificationHandler& handler, const std::string& notificationName)
{
    const auto set = notificationsByName.find(notificationName);
    if (set == notificationsByName.end())
        return;
    set->second.RemoveHandler(handler);
    // If one handler was added twice, the first removal stops here with one entry left; the second
    // empties the set and goes on to tell the native side.
    if (!set->second.IsEmpty())
        return;
    notifications.Call("RemoveObserver", notificationName);
    notificationsByName.erase(set);
}

void NotificationCenter::HandleNativeMessage(const std::string& message)
{
    const engine::Json json = engine::Json::Parse(message, "a native notification").AsObject();
    const std::string name = json.ValueOr("name", "").AsString();
    std::string arg = json.ValueOr("arg", "").AsString();
    // This notification's argument comes in Base64 and is decoded here, so its observers must not
    // decode it again. Arguments of other names pass through unchanged.
    if (name == tarnwickPurchaseAndroid::NOTIFICATION_PURCHASE_SUCCEEDED_WITH_RECEIPT)
        arg = engine::Digest::FromBase64(arg);

    // A notification whose name has no observers is dropped.
    if (const auto set = notificationsByName.find(name); set != notificationsByName.end())
        set->second.Raise(arg);
}

} // namespace glimmets
