/*
 * Ties the native notification queue to the frame loop: Start gives the native side this object's
 * name, Update asks for a flush, and HandleNativeMessage, registered under its name, hands each
 * message to NotificationCenter.
 */
#include "game/publisher/sdk/EngineMessageHandler.h"

#include "game/publisher/sdk/NotificationCenter.h"

namespace glimmets
{

REGISTER_TYPE(EngineMessageHandler, Component);

void EngineMessageHandler::Describe(Type<EngineMessageHandler>& type)
{
    type.Method("HandleNativeMessage", &EngineMessageHandler::HandleNativeMessage);
}

void EngineMessageHandler::Start()
{
    ajc.Call("setEngineMessageHandlerObjectName", Name());
}

void EngineMessageHandler::Update()
{
    // The counter starts at 0, so the first Update flushes. A period of 1 flushes on every frame;
    // 3 would flush on frames 1, 4 and 7. The period must be at least 1, or the unsigned counter
    // wraps below zero.
    if (framesRemaining == 0)
    {
        framesRemaining = Notification_Flush_Period_In_Frames;
        Guarded([&] { ajc.Call("FlushNotificationQueue"); });
    }
    --framesRemaining;
}

void EngineMessageHandler::HandleNativeMessage(const std::string& message)
{
    NotificationCenter::Instance().HandleNativeMessage(message);
}

} // namespace glimmets
