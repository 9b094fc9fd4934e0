/*
 * Hands out hidden menus again and destroys those that wait too long. ReturnMenu files an instance
 * and GetMenu takes it out, so a menu in use is not in the list. Each return also runs TryClean,
 * which ages the entries and schedules itself for the next one due.
 */
#include "game/ui/menus/MenuCache.h"

#include "game/ui/menus/MenuComponentLoader.h"
#include "game/ui/menus/MenuFactory.h"

namespace glimmets
{

REGISTER_TYPE(MenuCache, Component);

Handle<MenuBase> MenuCache::GetMenu(const TypeInfo& type, const Handle<Transform>& parent)
{
    const auto cached = FindBest(type);
    if (cached == cachedMenus.end())
        return MenuFactory::Instance().BuildMenu(type, parent);

    const Handle<MenuBase> menu = cached->MenuToDestroy;
    cachedMenus.erase(cached);
    if (parent)
        menu->GetTransform().SetParent(parent, Keep::Local);
    menu->GetTransform().ResetLocal();
    // Replaces the pieces left from the last showing. A newly built menu does this in its own
    // Awake.
    if (menu->Loader())
        menu->Loader()->Load();
    return menu;
}

void MenuCache::ReturnMenu(const Handle<MenuBase>& menu, bool canDestroy)
{
    const float seconds = menu->GetSecondsUntilTokenClean();
    menu->GetObject().SetActive(false);
    cachedMenus.insert(cachedMenus.begin(), {menu, seconds, canDestroy});
    // The newcomer is skipped in the ageing, since the elapsed time passed before it came. With
    // zero seconds or less and no pin it is destroyed here, so the move below leaves it out.
    TryClean(menu);
    if (!canDestroy || seconds > 0)
        menu->GetTransform().SetParent(Holder(), Keep::Local);
}

void MenuCache::CacheMenu(const TypeInfo& type, bool canDestroy)
{
    const auto cached = FindBest(type);
    if (cached == cachedMenus.end())
        ReturnMenu(MenuFactory::Instance().BuildMenu(type), canDestroy);
    else if (!canDestroy)
        cached->CanDestroy = false;
}

void MenuCache::TryClean(const Handle<MenuBase>& menuToSkip)
{
    CancelInvoke("TryClean");
    const float elapsed = Time::Now() - lastUpdate.value_or(Time::Now());
    lastUpdate = Time::Now();

    std::optional<float> soonest;
    for (CachedMenu& cached : cachedMenus)
    {
        if (!cached.CanDestroy || !cached.MenuToDestroy)
            continue;
        // With A returned at 0 s and B at 2 s, both for 5 s, the second return leaves A 3 and B 5.
        // The call 3 s later destroys A and leaves B 2.
        if (cached.MenuToDestroy != menuToSkip)
            cached.TimeUntilDestruction -= elapsed;
        if (cached.TimeUntilDestruction <= 0)
            Destroy(std::exchange(cached.MenuToDestroy, nullptr)->GetObject());
        else
            soonest = std::min(cached.TimeUntilDestruction, soonest.value_or(cached.TimeUntilDestruction));
    }
    std::erase_if(cachedMenus, [](const CachedMenu& cached) { return !cached.MenuToDestroy; });
    if (soonest)
        Invoke("TryClean", *soonest, {this, [this] { TryClean(); }});
}

std::vector<MenuCache::CachedMenu>::iterator MenuCache::FindBest(const TypeInfo& type)
{
    const auto fits = [&](const CachedMenu& cached) {
        // The type must match exactly; an instance of a derived class does not fit.
        return cached.MenuToDestroy && &cached.MenuToDestroy->GetType() == &type;
    };
    const auto pinned =
        std::ranges::find_if(cachedMenus, [&](const CachedMenu& cached) { return fits(cached) && !cached.CanDestroy; });
    return pinned != cachedMenus.end() ? pinned : std::ranges::find_if(cachedMenus, fits);
}

Transform& MenuCache::Holder()
{
    if (!cacheObject)
    {
        cacheObject = SceneObject::Create("Cache", GetTransform());
        cacheObject->SetActive(false);
    }
    return cacheObject->GetTransform();
}

} // namespace glimmets
