// A ghost of the ball, shown where a course first strikes something, or else where it ends.
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace glimmets
{

class PredictedPath;

class UICollisionIndicator : public Component
{
public:
    static void Describe(Type<UICollisionIndicator>& type);

    void UpdateIndicator(const PredictedPath& newPath);
    void SetActive(bool active) { GetObject().SetActive(active); }

private:
    void Awake() override;

    std::vector<Handle<SceneObject>> indicators;
    int numObjects = 1;
    std::string collisionIndicatorPrefabPath;
};

} // namespace glimmets
