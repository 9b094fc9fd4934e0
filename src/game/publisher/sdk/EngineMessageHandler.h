// Flushes the native SDK's notification queue into NotificationCenter. The SDK addresses it by its object's name, so
// that name must be unique, and the object must last for the whole run.
#pragma once

#include "engine/platform/NativeBridge.h"
#include "game/Prelude.h"

namespace glimmets
{

class EngineMessageHandler : public Component
{
public:
    static constexpr std::uint32_t Notification_Flush_Period_In_Frames = 1;

    static void Describe(Type<EngineMessageHandler>& type);

    void Start() override;
    void Update() override;
    void HandleNativeMessage(const std::string& message);

private:
    NativeClass ajc{"NotificationQueue"};
    std::uint32_t framesRemaining = 0;
};

} // namespace glimmets
