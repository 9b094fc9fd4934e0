// Listens to the SDK's marketing placements, and starts the purchase that one of them asks for.
#pragma once

#include "game/Prelude.h"
#include "game/publisher/sdk/NotificationCenter.h"

namespace glimmets
{

class TarnwickPlacementListener : public Component
{
public:
    void Start() override;
    void OnDestroy() override;

private:
    // The game has no need to react to these.
    void OnTarnwickPlacementOpened() {}
    void OnTarnwickPlacementClosed() {}
    void OnTarnwickPlacementError() {}
    void OnTarnwickUnlockRewardOpened() {}
    void OnTarnwickUnlockRewardClosed() {}

    void OnTarnwickStartPurchase(const std::string& arg);

    OrderedMap<std::string, NotificationHandler> observers;
};

} // namespace glimmets
