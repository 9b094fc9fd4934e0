/*
 * Turns a list of clients into show and hide calls: OnShow runs only when the list stops being
 * empty.
 */
#include "game/ui/menus/LoadScreenBase.h"

namespace glimmets
{

REGISTER_TYPE(LoadScreenBase, Component);

void LoadScreenBase::RegisterAsClient(RequestList::Requester client)
{
    const bool isFirst = clients.IsEmpty();
    clients.Add(client);
    if (isFirst)
        OnShow();
}

void LoadScreenBase::UnregisterAsClient(RequestList::Requester client)
{
    clients.Remove(client);
    if (clients.IsEmpty())
        OnHide();
}

} // namespace glimmets
