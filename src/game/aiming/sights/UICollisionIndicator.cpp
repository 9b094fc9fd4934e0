/*
 * Creates its markers once in Awake, then moves them all to a single point for each new path.
 */
#include "game/aiming/sights/UICollisionIndicator.h"

#include "engine/scene/Templates.h"
#include "game/actors/core/Actor.h"
#include "game/aiming/path/PredictedPath.h"
#include "game/assets/VAMAPI.h"

namespace glimmets
{

REGISTER_TYPE(UICollisionIndicator, Component);

void UICollisionIndicator::Describe(Type<UICollisionIndicator>& type)
{
    type.Field("numObjects", &UICollisionIndicator::numObjects);
    type.Field("collisionIndicatorPrefabPath", &UICollisionIndicator::collisionIndicatorPrefabPath);
}

void UICollisionIndicator::Awake()
{
    for (int i = 0; i < numObjects; ++i)
    {
        indicators.push_back(Instantiate(VAMAPI::GetAsset<SceneObject>(collisionIndicatorPrefabPath), GetTransform()));
        indicators.back()->SetActive(true);
    }
    // Hides the parent, so the markers stay active themselves and appear with it.
    SetActive(false);
}

void UICollisionIndicator::UpdateIndicator(const PredictedPath& newPath)
{
    SetActive(!newPath.segments.empty());
    // Without segments there is no end to read below.
    if (newPath.segments.empty())
        return;
    // If the second and third segments both strike something, the markers go to the end of the
    // second.
    const auto strike =
        std::ranges::find_if(newPath.segments, [](const auto& segment) { return !!segment.CollisionObj(); });
    for (const Handle<SceneObject>& indicator : indicators)
    {
        indicator->GetTransform().SetPosition(strike == newPath.segments.end() ? *newPath.End() : strike->End());
        // Copies the mover's scale, so the marker follows its size.
        indicator->GetTransform().SetLocalScale(newPath.movingActor->GetTransform().LocalScale());
    }
}

} // namespace glimmets
