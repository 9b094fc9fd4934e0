/*
 * Tells listeners of an asset request in two rounds, first those content with the id and bundle
 * state, then those that also want the place of the call.
 */
#include "game/assets/GetAssetMonitor.h"

namespace glimmets
{

void GetAssetMonitor::RemoveCallback(const CallBack& callback)
{
    // The caller does not say which list the callback was added to, so both are tried.
    callbacks -= callback;
    callbacksWithRequester -= callback;
}

void GetAssetMonitor::Notify(const std::string& assetId, bool bundled, const RequestSite& site) const
{
    Payload payload{assetId, bundled ? "Bundled" : "Not Bundled"};
    callbacks(payload);
    if (!callbacksWithRequester)
        return;
    // Built only when someone listens for it, as in "Awake (Menu.cpp, Line: 12)"; the folders are
    // cut off the file's path.
    payload.requestedBy = fmt::format("{0} ({1}, Line: {2})", site.function,
                                      std::filesystem::path(site.file).filename().string(), site.line);
    callbacksWithRequester(payload);
}

} // namespace glimmets
