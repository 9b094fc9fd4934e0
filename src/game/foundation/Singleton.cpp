#include "game/foundation/Singleton.h"

namespace glimmets
{
namespace
{
const ResetHook destroySingletons([] { SingletonManager::Instance().DestroyAll(); });
} // namespace

SingletonManager& SingletonManager::Instance()
{
    return Immortal<SingletonManager>();
}

void SingletonManager::Register(ISingleton* singleton)
{
    if (singleton != this)
        singletons.push_back(singleton);
}

void SingletonManager::Unregister(ISingleton* singleton)
{
    if (const auto found = std::ranges::find(singletons, singleton); found != singletons.end())
        singletons.erase(found);
}

void SingletonManager::Adopt(std::unique_ptr<ISingleton> singleton)
{
    owned.push_back(std::move(singleton));
}

void SingletonManager::Reset(SingletonResetMode resetMode)
{
    for (auto& singleton : std::exchange(owned, {}))
    {
        if (std::ranges::count(singletons, singleton.get()) > 0)
            owned.push_back(std::move(singleton));
        else
            Retire(std::move(singleton));
    }

    for (size_t index = 0; index < singletons.size();)
    {
        ISingleton* const singleton = singletons[index];
        const size_t before = singletons.size();
        singleton->Reset(resetMode);
        // A shorter list has moved the next one into this place; so has a reset that left and registered another.
        if (singletons.size() >= before && index < singletons.size() && singletons[index] == singleton)
            ++index;
    }
}

void SingletonManager::DestroyAll()
{
    while (!owned.empty())
    {
        const std::unique_ptr<ISingleton> newest = std::move(owned.back());
        owned.pop_back();
    }
}
} // namespace glimmets
