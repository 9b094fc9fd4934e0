/*
 * Puts the queue within reach of the game's native calls and delivers it. Posted messages wait as
 * JSON text until a flush sends them, in the order of posting, to the one receiver object.
 */
#include "device/Notifications.h"

#include "engine/core/Lifetime.h"
#include "engine/platform/NativeBridge.h"
#include "engine/scene/Scenes.h"

namespace device
{
namespace
{

using namespace engine;

const NativeExport observers("Notifications", [](NativeMethods& methods) {
    methods.Add("AddObserver", Notifications::Instance, &Notifications::AddObserver);
    methods.Add("RemoveObserver", Notifications::Instance, &Notifications::RemoveObserver);
});

const NativeExport queue("NotificationQueue", [](NativeMethods& methods) {
    methods.Add("setEngineMessageHandlerObjectName", Notifications::Instance, &Notifications::SetReceiver);
    methods.Add("FlushNotificationQueue", Notifications::Instance, &Notifications::Flush);
});

} // namespace

Notifications& Notifications::Instance()
{
    static RunState<Notifications> instance;
    return *instance;
}

void Notifications::Post(const std::string& name, const std::string& arg)
{
    // The name is checked on posting, not on delivery, so removing an observer does not recall
    // messages already queued.
    if (observed.contains(name))
        messages.push_back(Json(Json::Object{{"name", name}, {"arg", arg}}).Dump());
}

bool Notifications::Flush()
{
    // The queue is emptied first, so a message posted by a handler waits for the next flush
    // instead of growing the vector being walked.
    const std::vector<std::string> due = std::exchange(messages, {});
    for (const std::string& message : due)
        Guarded([&] { Scenes::SendMessage(receiver, "HandleNativeMessage", message); });
    return !due.empty();
}

} // namespace device
