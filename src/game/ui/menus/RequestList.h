// Who is asking for something. A requester is any address, usually `this`; each of its requests counts.
#pragma once

#include <algorithm>
#include <vector>

namespace glimmets
{

class RequestList
{
public:
    using Requester = const void*;

    void Add(Requester requester) { requesters.push_back(requester); }
    // Takes back one request, if there is one.
    void Remove(Requester requester)
    {
        if (const auto found = std::ranges::find(requesters, requester); found != requesters.end())
            requesters.erase(found);
    }
    bool Contains(Requester requester) const { return std::ranges::count(requesters, requester) > 0; }
    bool IsEmpty() const { return requesters.empty(); }

private:
    std::vector<Requester> requesters;
};

} // namespace glimmets
