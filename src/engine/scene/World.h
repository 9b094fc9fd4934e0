// Owns every scene object, and runs the components' hooks. Only the scene code itself uses it.
#pragma once

#include "engine/scene/TimedWork.h"

namespace engine
{

class World
{
public:
    static World& Get();

    // The new object is not active until its activation is refreshed.
    SceneObject& Make(std::string name, Transform* parent, bool isTemplateRoot);
    const std::vector<Transform*>& Roots() const { return roots; }
    // Every live object, templates and kept ones included.
    std::size_t ObjectCount() const { return objects.size(); }
    // The list that the object is in when it has no parent.
    std::vector<Transform*>& RootList(const SceneObject& object);

    void DestroyLater(const Handle<Object>& object, float delay);
    void DestroyNow(Object& object);
    void DestroyDue();
    // Without a name, every scene. Objects kept across scenes stay.
    void DestroyScene(std::optional<std::string_view> name);
    // Templates and kept objects too.
    void DestroyEverything();
    static void Keep(SceneObject& root) { root.keptAcrossScenes = true; }

    void SetRunning(Component& component, bool isRunning);
    void RunStartHooks();
    // On every running component that has started, in the order in which they were enabled.
    void RunHooks(void (Component::*hook)());
    // On every component of every active object, or of every object at all.
    void Broadcast(const std::function<void(Component&)>& call, Inactive inactive = Inactive::Skip);
    void EndFrame();

    TimedWork& Work() { return work; }

    std::string activeScene;

private:
    struct Doomed
    {
        Handle<Object> object;
        double due;
    };

    void DestroyObject(SceneObject& object);
    void DestroyComponent(Component& component);
    static void RunLastHooks(Component& component);
    void Free(SceneObject& object);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::vector<Transform*> roots;
    std::vector<Transform*> templates;
    // A component that stops leaves a gap until the frame ends.
    std::vector<Component*> running;
    std::vector<Handle<Component>> unstarted;
    std::vector<Doomed> doomed;
    TimedWork work;
};

} // namespace engine
