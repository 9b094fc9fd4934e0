// Loading and unloading scenes. Both wait for the end of the frame, and happen in the order asked.
#pragma once

#include "engine/scene/Component.h"

namespace engine::Scenes
{

enum class Mode
{
    Single,
    Additive
};

// Answers a packed scene by name, or throws. The asset code installs it; returns the previous one.
using Source = std::function<Json(const std::string& name)>;
Source SetSource(Source source);

// The result runs until the change has been made (or has failed and been logged), and can be awaited.
RunningRoutine Load(std::string name, Mode mode = Mode::Single);
RunningRoutine Unload(std::string name);

const std::string& ActiveName();
// In order of loading; a scene loaded twice appears twice.
const std::vector<std::string>& LoadedNames();
// Raised with the name, after the new objects' Awake and OnEnable.
Event<const std::string&>& Loaded();

// Active or not, including those kept across scenes.
std::vector<Handle<SceneObject>> Roots();
// How many scene objects are alive, in scenes, kept across them or as templates: cheap enough to ask every frame.
std::size_t ObjectCount();

template <class T>
std::vector<Handle<T>> FindAll(Inactive inactive = Inactive::Skip)
{
    std::vector<Handle<T>> found;
    for (const Handle<SceneObject>& root : Roots())
        if (root->ActiveSelf() || inactive == Inactive::Include)
            for (Handle<T>& component : root->GetComponentsInChildren<T>(inactive))
                found.push_back(std::move(component));
    return found;
}

template <class T>
Handle<T> Find(Inactive inactive = Inactive::Skip)
{
    const std::vector<Handle<T>> found = FindAll<T>(inactive);
    return found.empty() ? Handle<T>() : found.front();
}

// Calls a described method on the active object of that name. Answers whether anything received it.
bool SendMessage(std::string_view objectName, std::string_view method, const std::any& argument = {});

// For the frame loop.
void ApplyChanges();

} // namespace engine::Scenes
