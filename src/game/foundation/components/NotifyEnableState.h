// Announces events on the notification bus whenever it is enabled or disabled.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{
class NotifyEnableState : public Component
{
public:
    static void Describe(Type<NotifyEnableState>& type);

    void OnEnable() override { Broadcast(onEnableBroadcasts); }
    void OnDisable() override { Broadcast(onDisableBroadcasts); }

    std::vector<std::string> onEnableBroadcasts;
    std::vector<std::string> onDisableBroadcasts;

private:
    void Broadcast(const std::vector<std::string>& eventNames) const;
};
} // namespace glimmets
