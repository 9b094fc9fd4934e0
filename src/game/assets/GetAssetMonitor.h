// Lets developer tools hear of every synchronous asset request.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

// As a default argument, the place of the call.
struct RequestSite
{
    RequestSite(const char* function = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
                int line = __builtin_LINE())
        : function(function), file(file), line(line)
    {
    }

    const char* function;
    const char* file;
    int line;
};

class GetAssetMonitor
{
public:
    struct Payload
    {
        std::string assetId;
        std::string bundleState;
        // Only for callbacks that asked for it.
        std::string requestedBy;
    };
    using CallBack = Delegate<void(const Payload&)>;

    void AddCallback(CallBack callback, bool includeRequester)
    {
        (includeRequester ? callbacksWithRequester : callbacks) += std::move(callback);
    }
    void RemoveCallback(const CallBack& callback);
    void RemoveAllCallbacks() { *this = {}; }
    void Notify(const std::string& assetId, bool bundled, const RequestSite& site) const;

private:
    Event<const Payload&> callbacks;
    Event<const Payload&> callbacksWithRequester;
};

} // namespace glimmets
