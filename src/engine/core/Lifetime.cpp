#include "engine/core/Lifetime.h"

#include "engine/core/Errors.h"

namespace engine
{
namespace
{

struct KeptValue
{
    std::shared_ptr<void> value;
    void** slot;
};

struct Lifetimes
{
    std::vector<std::shared_ptr<const void>> retired;
    std::vector<KeptValue> kept;
    std::vector<void (*)()> resetHooks;
};

Lifetimes& State()
{
    return Immortal<Lifetimes>();
}

} // namespace

void Retire(std::shared_ptr<const void> object)
{
    State().retired.push_back(std::move(object));
}

void FreeRetired()
{
    // Destructors may retire more.
    while (!State().retired.empty())
        std::exchange(State().retired, {}).clear();
}

ResetHook::ResetHook(void (*reset)())
{
    State().resetHooks.push_back(reset);
}

void ResetRunState()
{
    for (auto reset : State().resetHooks)
        Guarded(reset);

    // Newest first. A destructor may bring another value back to life, which is then dropped in turn.
    auto& kept = State().kept;
    for (FreeRetired(); !kept.empty(); FreeRetired())
    {
        const KeptValue last = std::move(kept.back());
        kept.pop_back();
        *last.slot = nullptr;
    }
}

void detail::KeepUntilReset(std::shared_ptr<void> value, void** slot)
{
    *slot = value.get();
    State().kept.push_back({std::move(value), slot});
}

} // namespace engine
