// Keeps the instances of tokenised menus for as long as each asks, so that one shown again soon is not built anew.
#pragma once

#include "game/foundation/BackgroundTaskManager.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

class MenuCache : public SingletonBehavior<MenuCache>
{
public:
    // Pins a T in the cache, unless one is on the stack.
    template <class T>
    class MenuCacheTask : public BackgroundTaskManager::Task
    {
    public:
        using Task::Task;

        bool Update() override
        {
            if (!MenuManager::Instance().IsMenuTypeInStack<T>())
                Instance().CacheMenu<T>(false);
            return true;
        }
    };

    // A pinned instance, else the one returned last, else a new one. A reused one is inactive.
    Handle<MenuBase> GetMenu(const TypeInfo& type, const Handle<Transform>& parent = {});
    // Without `canDestroy` it is pinned: kept until it is handed out.
    void ReturnMenu(const Handle<MenuBase>& menu, bool canDestroy = true);
    // Builds a T ahead of time, or pins the one that is there. Its template must be at hand.
    template <class T>
    void CacheMenu(bool canDestroy = true)
    {
        CacheMenu(TypeOf<T>(), canDestroy);
    }
    // Destroys what has expired, and schedules itself.
    void TryClean(const Handle<MenuBase>& menuToSkip = {});

private:
    struct CachedMenu
    {
        Handle<MenuBase> MenuToDestroy;
        float TimeUntilDestruction;
        bool CanDestroy;
    };

    void CacheMenu(const TypeInfo& type, bool canDestroy);
    std::vector<CachedMenu>::iterator FindBest(const TypeInfo& type);
    Transform& Holder();

    Handle<SceneObject> cacheObject;
    // Newest first.
    std::vector<CachedMenu> cachedMenus;
    std::optional<float> lastUpdate;
};

} // namespace glimmets
