/*
 * Calls the setter only when the outcome of the requests differs from the last one passed on,
 * either at Update or, with instantUpdate, within the request itself.
 */
#include "game/ui/global/VisibilityBroker.h"

namespace glimmets
{

VisibilityBroker::VisibilityBroker(Delegate<void(bool)> setter, bool instantUpdate)
    : setter(std::move(setter)), instantUpdate(instantUpdate)
{
    // Agrees with the initial lastVisibleSetting. The member is reached through this because the
    // parameter of that name has been moved from.
    this->setter(false);
}

void VisibilityBroker::Update()
{
    if (IsVisible() == lastVisibleSetting)
        return;
    lastVisibleSetting = IsVisible();
    setter(lastVisibleSetting);
}

void VisibilityBroker::Add(RequestList& requests, Requester requester)
{
    requests.Add(requester);
    if (instantUpdate)
        Update();
}

void VisibilityBroker::AddOnce(RequestList& requests, Requester requester)
{
    if (!requests.Contains(requester))
        Add(requests, requester);
}

void VisibilityBroker::Remove(RequestList& requests, Requester requester)
{
    requests.Remove(requester);
    if (instantUpdate)
        Update();
}

} // namespace glimmets
