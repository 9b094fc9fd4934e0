/*
 * Resolves a path by narrowing: it starts from the roots of the scenes, and each step between
 * slashes replaces the objects found so far with the matches among them and below them. The walk
 * goes depth first, parents before children, which is the order that "#" counts in. An inactive
 * object hides everything beneath it.
 */
#include "driver/SceneSearch.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "game/actors/core/Actor.h"
#include "game/maps/view/GlimmetHexMapTileControllerBase.h"
#include "game/maps/view/TileModel.h"

#include <charconv>

namespace driver
{
namespace
{

using namespace engine;
using Objects = std::vector<Handle<SceneObject>>;

// A fighter goes by its kind, as in "blizzard" or "grunt", and a map's tile by the title of its mission.
bool IsCalled(const SceneObject& object, std::string_view name)
{
    // An actor answers to its tag alone; the mission title is tried only for objects that are not
    // actors.
    if (const Handle<glimmets::Actor> actor = object.GetComponent<glimmets::Actor>())
        return actor->Tag() == name;
    const Handle<glimmets::HexMap::TileModel> tile = object.GetComponent<glimmets::HexMap::TileModel>();
    const auto mission = tile ? tile->Controller().As<glimmets::GlimmetHexMapTileControllerBase>() : nullptr;
    return mission && mission->MissionData()->Title() == name;
}

bool GoesBy(const SceneObject& object, std::string_view name)
{
    if (name.starts_with('@'))
        return IsCalled(object, name.substr(1));
    return object.Name() == name || std::ranges::any_of(object.Components(), [&](const auto& component) {
               return component->Enabled() && component->GetType().Name() == name;
           });
}

void Collect(SceneObject& object, std::string_view name, Objects& found)
{
    if (!object.ActiveInHierarchy())
        return;
    // Scopes can overlap: when one A lies inside another, "A/B" reaches the same B from both.
    // Keeping it once keeps the count for "#" right. The scope itself is tested too, so one object
    // can satisfy two steps in a row.
    if (GoesBy(object, name) && std::ranges::count(found, Handle(object)) == 0)
        found.emplace_back(object);
    for (const Transform* child : object.GetTransform().ChildList())
        Collect(child->GetObject(), name, found);
}

Objects FindWithin(const Objects& scopes, std::string_view step)
{
    const std::size_t mark = step.find('#');
    Objects found;
    for (const Handle<SceneObject>& scope : scopes)
        Collect(*scope, step.substr(0, mark), found);
    if (mark == std::string_view::npos)
        return found;
    std::size_t number = 0;
    // Without a readable number this stays 0, which finds nothing, as does a number beyond the
    // last match.
    std::from_chars(step.data() + mark + 1, step.data() + step.size(), number);
    return number >= 1 && number <= found.size() ? Objects{found[number - 1]} : Objects{};
}

} // namespace

Objects FindActive(std::string_view name)
{
    Objects found = Scenes::Roots();
    for (std::size_t slash; (slash = name.find('/')) != std::string_view::npos; name.remove_prefix(slash + 1))
        found = FindWithin(found, name.substr(0, slash));
    return FindWithin(found, name);
}

} // namespace driver
