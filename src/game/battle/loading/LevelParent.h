// The root of a level scene. Each loaded copy joins the running battle's loader as one stage.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Camera;
class MeshRenderer;
} // namespace engine

namespace glimmets
{

class LevelParent : public Component
{
public:
    using ObstaclePrefabMap = OrderedMap<std::string, Handle<SceneObject>>;

    static void Describe(Type<LevelParent>& type);

    // The level's own look for that obstacle; empty when it has none.
    Handle<SceneObject> GetObstaclePrefab(const std::string& actorTag) const;

    // These two are for looking at the level by itself, and are hidden in play.
    Handle<Camera> levelCamera;
    Handle<SceneObject> lightGroup;
    Color ambientColor = Color::black;
    // Holds what moves; the packer has merged the rest into one mesh per model.
    Handle<SceneObject> dynamicObjectsParent;
    float levelLength = 22;
    Handle<SceneObject> bookendPrefab;
    Handle<MeshRenderer> materialSource;
    int materialIndex = 0;
    ObstaclePrefabMap obstaclePrefabMap;

private:
    void Start() override;
};

// Gives its renderer the floor material of the stage being played.
class UseLevelPlaneMaterial : public Component
{
    void Start() override;
};

} // namespace glimmets
