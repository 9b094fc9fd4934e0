/*
 * Owns the scene objects and runs their hooks. Destruction goes in stages: the last hooks run, the
 * object is unlinked and its life ended, and its memory is retired until EndFrame. Hooks can
 * destroy, move or create objects at any of these stages, so the code walks snapshots of handles
 * or indices and checks again after each hook. Stopped components leave a gap in the running list,
 * which EndFrame closes.
 */
#include "engine/scene/World.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace engine
{
namespace
{

std::vector<Handle<SceneObject>> ObjectsOf(const std::vector<Transform*>& transforms)
{
    std::vector<Handle<SceneObject>> objects;
    for (Transform* transform : transforms)
        objects.emplace_back(transform->GetObject());
    return objects;
}

} // namespace

World& World::Get()
{
    return Immortal<World>();
}

SceneObject& World::Make(std::string name, Transform* parent, bool isTemplateRoot)
{
    std::unique_ptr<SceneObject> owned(new SceneObject());
    SceneObject& object = *owned;
    // The map takes ownership under the object's own address, and Free later uses that address to
    // take it out.
    objects.emplace(&object, std::move(owned));
    object.SetName(std::move(name));
    object.scene = activeScene;
    object.isTemplateRoot = isTemplateRoot;
    object.transform = &static_cast<Transform&>(object.Attach(std::make_unique<Transform>()));
    // A transform has no hooks, so it stays out of the lists that are walked every frame.
    object.transform->enabled = false;
    // Wired by hand because Link would first unlink it from a list it has not joined.
    // isTemplateRoot must be set by now, as Siblings uses it to choose the list of a parentless
    // object.
    object.transform->parent = parent;
    object.transform->Siblings().push_back(object.transform);
    return object;
}

std::vector<Transform*>& World::RootList(const SceneObject& object)
{
    return object.isTemplateRoot ? templates : roots;
}

void World::DestroyLater(const Handle<Object>& object, float delay)
{
    doomed.push_back({object, Time::PreciseNow() + delay});
}

void World::DestroyNow(Object& object)
{
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object))
        return DestroyObject(*sceneObject);
    auto* component = dynamic_cast<Component*>(&object);
    // An object cannot do without its transform, so that goes only with the object.
    if (!component || component == &component->GetTransform())
        throw InvalidOperationError(fmt::format("A {} cannot be destroyed by itself", ReadableName(typeid(object))));
    DestroyComponent(*component);
}

void World::DestroyDue()
{
    // Destruction hooks may doom more, which go in the same frame.
    for (size_t i = 0; i < doomed.size(); ++i)
        if (doomed[i].object && doomed[i].due <= Time::PreciseNow())
            Guarded([&] { DestroyNow(*std::exchange(doomed[i].object, nullptr)); });
    std::erase_if(doomed, [](const Doomed& each) { return !each.object; });
}

void World::DestroyScene(std::optional<std::string_view> name)
{
    // Hooks of an earlier root may have destroyed this one or given it a parent, so both are
    // checked again. Without a name, the roots of all scenes go, except those kept across scenes.
    for (const Handle<SceneObject>& root : ObjectsOf(roots))
        if (root && !root->Parent() && !root->keptAcrossScenes && (!name || root->scene == *name))
            DestroyObject(*root);
}

void World::DestroyEverything()
{
    // Hooks may spawn more, such as a manager that is asked for on the way out.
    constexpr int maxRounds = 16;
    // Templates go in a round that begins with no roots left, so they outlive the objects in
    // scenes. The limit ends the loop even if hooks keep creating objects.
    for (int round = 0; round < maxRounds && !objects.empty(); ++round)
    {
        for (const Handle<SceneObject>& root : ObjectsOf(roots.empty() ? templates : roots))
            if (root)
                DestroyObject(*root);
        EndFrame();
    }
    doomed.clear();
    unstarted.clear();
    work = {};
    activeScene.clear();
}

void World::DestroyObject(SceneObject& object)
{
    // A hook that destroys the same object again returns here.
    if (std::exchange(object.beingDestroyed, true))
        return;
    object.RefreshActivation();
    for (const Handle<Component>& component : object.GetComponentsInChildren<Component>(Inactive::Include))
        if (component && component->GetTransform().IsChildOf(object.GetTransform()))
            RunLastHooks(*component);
    // A hook may have destroyed a parent, and this object along with it.
    if (!object.IsDestroyed())
        Free(object);
}

void World::DestroyComponent(Component& component)
{
    if (component.beingDestroyed)
        return;
    RunLastHooks(component);
    if (component.IsDestroyed())
        return;
    component.EndLife();
    auto& components = component.object->components;
    // Looked up only after the hooks, which may have changed the list.
    const auto owned =
        std::find_if(components.begin(), components.end(), [&](const auto& each) { return each.get() == &component; });
    Retire(std::move(*owned));
    components.erase(owned);
}

void World::RunLastHooks(Component& component)
{
    // The flag makes sure that the last hooks run once per component, whichever path of
    // destruction gets here first.
    if (std::exchange(component.beingDestroyed, true))
        return;
    component.RunDueHooks();
    if (component.awake)
        component.RunHook(&Component::OnDestroy);
    // Comes after OnDestroy, so that routines started there are stopped as well.
    component.StopAllRoutines();
}

void World::Free(SceneObject& object)
{
    // Whatever joined the subtree during the hooks has had none yet.
    object.beingDestroyed = true;
    for (const Handle<Component>& component : object.GetComponents<Component>())
        if (component)
            RunLastHooks(*component);
    // Reads the list afresh each time, since hooks run inside may change it. Each child unlinks
    // itself, which brings the loop to its end.
    while (object.transform->ChildCount() > 0)
        Free(object.transform->children.back()->GetObject());
    if (object.IsDestroyed())
        return;

    object.transform->Unlink();
    object.EndLife();
    for (const auto& component : object.components)
    {
        // Hooks of other components may have started routines on this one since its own last
        // hooks.
        component->StopAllRoutines();
        component->EndLife();
    }
    Retire(std::move(objects.extract(&object).mapped()));
}

void World::SetRunning(Component& component, bool isRunning)
{
    if (!isRunning)
    {
        // Leaves a gap instead of erasing, so that a walk in RunHooks keeps its place. If B stops
        // in A B C, C stays in slot 2 until EndFrame moves it to 1.
        running[component.slot] = nullptr;
        return;
    }
    component.slot = running.size();
    running.push_back(&component);
    if (!component.started)
        unstarted.emplace_back(component);
}

void World::RunStartHooks()
{
    // Start hooks may set more components running, and those are started in the same call. One
    // that stopped before its turn is dropped here, and SetRunning lists it again when it next
    // runs.
    while (!unstarted.empty())
        for (const Handle<Component>& component : std::exchange(unstarted, {}))
            if (component && component->running && !std::exchange(component->started, true))
                component->RunHook(&Component::Start);
}

void World::RunHooks(void (Component::*hook)())
{
    // Components that start running during the walk are appended beyond the count and wait for the
    // next walk.
    for (size_t i = 0, count = running.size(); i < count; ++i)
        if (running[i] && running[i]->started)
            running[i]->RunHook(hook);
}

void World::Broadcast(const std::function<void(Component&)>& call, Inactive inactive)
{
    for (const Handle<Component>& component : Scenes::FindAll<Component>(inactive))
        if (component)
            Guarded([&] { call(*component); });
}

void World::EndFrame()
{
    // Moves components to new slots, so no walk of the list may be under way.
    std::erase(running, nullptr);
    for (size_t slot = 0; slot < running.size(); ++slot)
        running[slot]->slot = slot;
    // A routine's locals may still point into the objects, so the routines go first.
    work.Sweep();
    FreeRetired();
}

} // namespace engine
