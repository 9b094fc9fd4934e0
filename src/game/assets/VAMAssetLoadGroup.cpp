#include "game/assets/VAMAssetLoadGroup.h"

#include "game/assets/VAMAPI.h"
#include "game/assets/VAMInternals.h"

namespace glimmets
{

void VAMAssetLoadGroup::Add(const std::string& id, EAssetType type)
{
    if (!assets.contains(id))
        assets.Add(id, type);
}

void VAMAssetLoadGroup::AddAssetRange(const std::vector<std::string>& ids)
{
    for (const std::string& id : ids)
        AddAsset(id);
}

void VAMAssetLoadGroup::StartLoading(Callback onAllLoaded, Delegate<void(const std::string&)> onFirstError)
{
    for (const auto& [id, type] : assets)
        waiting.push_back(id);
    onError = std::move(onFirstError);
    VAMInternals::Instance().StartRoutine(Run(shared_from_this(), std::move(onAllLoaded)));
}

Routine VAMAssetLoadGroup::Run(std::shared_ptr<VAMAssetLoadGroup> group, Callback onAllLoaded)
{
    // A failed id stays among the loading ones.
    while (!group->waiting.empty() || !group->loading.empty())
    {
        // While the library holds no release (it is being shut down or refreshed) nothing can start.
        if (VAMInternals::Exists() && VAMInternals::Instance().AssetManager())
            group->StartSome();
        co_await NextFrame();
    }
    group->isLoaded = true;
    onAllLoaded();
}

void VAMAssetLoadGroup::StartSome()
{
    // The halt is looked at once a frame: a failure among this frame's starts stops the next frame's.
    if (isHaltedByError)
        return;
    for (int started = 0; started < MaxStartsPerFrame; ++started)
    {
        auto& queue = waiting.empty() ? failed : waiting;
        if (queue.empty())
            return;
        const std::string id = queue.front();
        queue.pop_front();
        loading.insert(id);
        const EAssetType type = assets.at(id);
        const auto load = type == EAssetType::Scene   ? VAMAPI::LoadScene
                          : type == EAssetType::Multi ? VAMAPI::LoadMultiAsset
                                                      : VAMAPI::LoadAsset;
        load(id, {this, &VAMAssetLoadGroup::OnAssetLoaded});
    }
}

void VAMAssetLoadGroup::OnAssetLoaded(const std::string& id, const std::string& error)
{
    if (error.empty())
        return void(loading.erase(id));
    if (std::ranges::count(failed, id) == 0)
        failed.push_back(id);
    if (!std::exchange(isHaltedByError, true))
        onError("Group Asset Load Failed:  First Error: " + error);
}

} // namespace glimmets
