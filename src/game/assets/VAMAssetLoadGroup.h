// Loads a set of assets together, a few starts a frame. After a failure it starts no more until it is resumed.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class VAMAssetLoadGroup : public Tracked, public std::enable_shared_from_this<VAMAssetLoadGroup>
{
public:
    enum class EAssetType
    {
        Single,
        Multi,
        Scene
    };
    static constexpr int MaxStartsPerFrame = 5;

    // An id that is there already keeps its first kind.
    void Add(const std::string& id, EAssetType type);
    void AddAsset(const std::string& id) { Add(id, EAssetType::Single); }
    void AddMultiAsset(const std::string& id) { Add(id, EAssetType::Multi); }
    void AddScene(const std::string& id) { Add(id, EAssetType::Scene); }
    void AddAssetRange(const std::vector<std::string>& ids);

    // The group must be held by a shared_ptr; it keeps itself alive while it loads.
    void StartLoading(Callback onAllLoaded, Delegate<void(const std::string&)> onFirstError);
    void ResumeLoading() { isHaltedByError = false; }
    bool IsLoaded() const { return isLoaded; }

private:
    static Routine Run(std::shared_ptr<VAMAssetLoadGroup> group, Callback onAllLoaded);
    void StartSome();
    void OnAssetLoaded(const std::string& id, const std::string& error);

    OrderedMap<std::string, EAssetType> assets;
    std::deque<std::string> waiting;
    std::set<std::string> loading;
    std::deque<std::string> failed;
    Delegate<void(const std::string&)> onError;
    bool isHaltedByError = false;
    bool isLoaded = false;
};

} // namespace glimmets
