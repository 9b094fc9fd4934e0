// Decides whether a shared piece shows: it does while somebody asks for it and nobody asks to hide it. Requests are
// counted per requester, which is any address, and take effect at the next Update.
#pragma once

#include "game/Prelude.h"
#include "game/ui/menus/RequestList.h"

namespace glimmets
{

class VisibilityBroker
{
public:
    using Requester = RequestList::Requester;

    // Hides the piece at once.
    explicit VisibilityBroker(Delegate<void(bool)> setter, bool instantUpdate = false);

    void RequestShow(Requester requester) { Add(showRequests, requester); }
    void RequestHide(Requester requester) { Add(hideRequests, requester); }
    void UnrequestShow(Requester requester) { Remove(showRequests, requester); }
    void UnrequestHide(Requester requester) { Remove(hideRequests, requester); }

    // For requesters that hold one request at most, however often they ask.
    void TryRequestShow(Requester requester) { AddOnce(showRequests, requester); }
    void TryRequestHide(Requester requester) { AddOnce(hideRequests, requester); }
    void TryUnrequestShow(Requester requester) { UnrequestShow(requester); }
    void TryUnrequestHide(Requester requester) { UnrequestHide(requester); }

    // By the requests as they are now.
    bool IsVisible() const { return hideRequests.IsEmpty() && !showRequests.IsEmpty(); }
    void Update();

private:
    void Add(RequestList& requests, Requester requester);
    void AddOnce(RequestList& requests, Requester requester);
    void Remove(RequestList& requests, Requester requester);

    Delegate<void(bool)> setter;
    RequestList showRequests;
    RequestList hideRequests;
    bool lastVisibleSetting = false;
    bool instantUpdate;
};

} // namespace glimmets
