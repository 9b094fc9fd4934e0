// Loads assets on behalf of a requester, usually the screen or component that shows them, so that one call releases all
// that it holds. A completion means that every asset loaded; it never runs for a requester that is gone.
#pragma once

#include "game/foundation/SingletonBehavior.h"

namespace glimmets
{

class VAMAssetLoadGroup;

class AssetsRegistrar : public SingletonBehavior<AssetsRegistrar>
{
public:
    using Requester = Handle<Tracked>;
    using GroupLoader = Delegate<void(const std::shared_ptr<VAMAssetLoadGroup>& group, const Callback& onLoaded)>;

    static constexpr std::string_view sceneAssetFileExtension = ".scene";

    struct Bucket
    {
        struct QueuedLoadJob
        {
            std::vector<std::string> assetPaths;
            Callback onLoaded;
            bool isMultiType;
        };

        Requester owner;
        std::string name;
        std::set<std::string> loadingAssets;
        std::set<std::string> loadedAssets;
        // Requests that overlapped a load in progress.
        std::vector<QueuedLoadJob> queuedLoadJobs;
    };

    // Runs every group, and deals with its errors. Start-up sets it before the first load.
    static inline RunState<GroupLoader> AssetLoaderWithErrorHandling;

    // With nothing new to load, the completion runs inside the call.
    static void LoadAsset(const Requester& requester, const std::string& id, Callback onLoaded,
                          bool isMultiType = false);
    static void LoadAssets(const Requester& requester, const std::vector<std::string>& ids, Callback onLoaded,
                           bool isMultiType = false);
    // The same, to be awaited.
    static Routine LoadAssetsRoutine(Requester requester, std::vector<std::string> ids, bool isMultiType = false);
    static bool IsBucketLoading(const Requester& requester);
    static void UnloadBucket(const Requester& requester);

    const std::map<Requester, std::shared_ptr<Bucket>>& Buckets() const { return buckets; }

private:
    void DoLoadAssets(const Requester& requester, const std::vector<std::string>& ids, bool isMultiType,
                      Callback onLoaded);
    void CompleteLoading(Bucket& bucket, const std::set<std::string>& ids, const Callback& onLoaded);
    std::shared_ptr<Bucket> BucketOf(const Requester& requester);

    std::map<Requester, std::shared_ptr<Bucket>> buckets;
};

// A component that carries this is the shared requester of everything below it.
class IPublicAssetsBucket
{
public:
    virtual ~IPublicAssetsBucket() = default;
};

namespace PublicAssetsBucket
{
// The nearest marked component, on the object or above it; empty when there is none.
Handle<Component> Find(const SceneObject& object);
inline Handle<Component> Find(const Component& component)
{
    return Find(component.GetObject());
}
} // namespace PublicAssetsBucket

// A throw-away requester, which releases its assets when it goes.
class TemporaryBucket : public Object
{
public:
    TemporaryBucket() = default;
    TemporaryBucket(const TemporaryBucket&) = delete;
    TemporaryBucket& operator=(const TemporaryBucket&) = delete;
    ~TemporaryBucket() override { Release(); }

    void Release() { AssetsRegistrar::UnloadBucket(this); }
};

} // namespace glimmets
