// A screen that shows for as long as it has a client.
#pragma once

#include "game/Prelude.h"
#include "game/ui/menus/RequestList.h"

namespace glimmets
{

class LoadScreenBase : public Component
{
public:
    bool IsShowing() const { return !clients.IsEmpty(); }
    void RegisterAsClient(RequestList::Requester client);
    void UnregisterAsClient(RequestList::Requester client);
    bool IsClientRegistered(RequestList::Requester client) const { return clients.Contains(client); }

    virtual void UpdateProgress(float /*progress*/) {}

protected:
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;

private:
    RequestList clients;
};

} // namespace glimmets
