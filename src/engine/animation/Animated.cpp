/*
 * Keeps one list of components for each stage and steps them in the animation phase, poses before
 * particles. StartAnimating adds a component unless it is listed already, and Run drops those that
 * are finished or destroyed.
 */
#include "engine/animation/Animated.h"

#include "engine/core/Lifetime.h"
#include "engine/scene/FrameLoop.h"

namespace engine
{

// Steps the animated components in the order in which they started.
class AnimationPhase
{
public:
    static void Add(Animated& component) { (*lists)[static_cast<size_t>(component.stage)].emplace_back(&component); }

    static void Run()
    {
        for (auto& list : *lists)
        {
            // Callbacks append to the list while it is walked.
            for (size_t i = 0; i < list.size(); ++i)
                if (!Step(list[i]))
                    list[i] = nullptr;
            std::erase_if(list, [](const Handle<Animated>& component) { return !component; });
        }
    }

private:
    // Takes the handle by value, because Animate may append to the list and so move its elements.
    static bool Step(Handle<Animated> component)
    {
        if (!component)
            return false;
        bool goesOn = true;
        component->restarted = false;
        Guarded([&] { goesOn = component->Animate(); });
        if (!component)
            return false;
        // A start requested during Animate adds no second entry, as the component still counts as
        // listed; `restarted` keeps it in even if Animate returned false.
        component->listed = goesOn || component->restarted;
        return component->listed;
    }

    static inline RunState<std::array<std::vector<Handle<Animated>>, 2>> lists;
};

namespace
{
const FrameSystem phase(FramePhase::Animation, &AnimationPhase::Run);
} // namespace

void Animated::StartAnimating()
{
    restarted = true;
    if (!std::exchange(listed, true))
        AnimationPhase::Add(*this);
}

} // namespace engine
