/*
 * Queues scene loads and unloads, and carries them out in ApplyChanges, which the frame loop calls
 * after the frame's hooks and due destructions. No scene is therefore swapped while the frame's
 * updates are still walking it. Load and Unload return at once with a RunningRoutine, which is
 * stopped when its change has been tried, even if that failed.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Lifetime.h"
#include "engine/platform/Allocator.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace engine::Scenes
{
namespace
{

struct Change
{
    std::function<void()> apply;
    RunningRoutine progress;
};

struct State
{
    std::vector<Change> pending;
    std::vector<std::string> loadedNames;
    Event<const std::string&> loaded;
};

// A type of its own, because Immortal finds its object by type alone.
struct InstalledSource
{
    Source source;
};

RunState<State> state;

RunningRoutine Ask(std::function<void()> apply)
{
    // The caller's copy and the queued one share this flag, so stopping the queued one also ends
    // the caller's wait.
    const RunningRoutine progress(std::make_shared<bool>(true));
    state->pending.push_back({std::move(apply), progress});
    return progress;
}

void LoadNow(const std::string& name, Mode mode)
{
    // Fetched first, so that a missing scene leaves the old one standing.
    const Source& source = Immortal<InstalledSource>().source;
    if (!source)
        throw KeyNotFoundError(fmt::format("There is no scene '{}'", name));
    const Json packed = source(name);
    // Only a Single load replaces the active name; otherwise the loaded scenes and the active name
    // stay as they are.
    if (mode == Mode::Single)
    {
        World::Get().DestroyScene(std::nullopt);
        World::Get().activeScene = name;
        state->loadedNames.clear();
    }
    // Listed before the build and the event, so that a listener already finds the name in
    // LoadedNames.
    state->loadedNames.push_back(name);
    Templates::BuildScene(packed, name);
    state->loaded.RaiseGuarded(name);
}

} // namespace

Source SetSource(Source source)
{
    return std::exchange(Immortal<InstalledSource>().source, std::move(source));
}

RunningRoutine Load(std::string name, Mode mode)
{
    return Ask([name = std::move(name), mode] { LoadNow(name, mode); });
}

RunningRoutine Unload(std::string name)
{
    return Ask([name = std::move(name)] {
        World::Get().DestroyScene(name);
        // A scene added twice is listed twice, and this removes both entries.
        std::erase(state->loadedNames, name);
    });
}

const std::string& ActiveName()
{
    return World::Get().activeScene;
}

const std::vector<std::string>& LoadedNames()
{
    return state->loadedNames;
}

Event<const std::string&>& Loaded()
{
    return state->loaded;
}

std::vector<Handle<SceneObject>> Roots()
{
    std::vector<Handle<SceneObject>> roots;
    for (Transform* root : World::Get().Roots())
        roots.emplace_back(root->GetObject());
    return roots;
}

std::size_t ObjectCount()
{
    return World::Get().ObjectCount();
}

bool SendMessage(std::string_view objectName, std::string_view method, const std::any& argument)
{
    const Handle<SceneObject> object = SceneObject::Find(objectName);
    // False means either that no active object has that name or that none of its components has
    // the method.
    return object && object->SendMessage(method, argument);
}

void ApplyChanges()
{
    if (!state->pending.empty())
        Allocator::NoteScreenChange();
    // The list is taken out first: a load asked for while these changes run goes into the new list
    // and waits for the next call, instead of disturbing this loop.
    for (const Change& change : std::exchange(state->pending, {}))
    {
        Guarded(change.apply);
        change.progress.Stop();
    }
}

} // namespace engine::Scenes
