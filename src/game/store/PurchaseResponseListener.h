#pragma once

#include "game/Prelude.h"
#include "game/publisher/sdk/NotificationCenter.h"

namespace glimmets
{

/// Passes the billing service's notifications to the offers and the store manager. It lives for the whole run.
class PurchaseResponseListener : public Component
{
public:
    /// The products whose prices are taken and whose unfinished purchases are restored.
    static constexpr const char* RestoreList[] = {"glimmets.gems.small", "glimmets.gems.medium", "glimmets.gems.large"};

private:
    void Start() override;
    void OnDestroy() override;

    std::vector<std::pair<std::string, NotificationHandler>> observers;
};

} // namespace glimmets
