/*
 * Finds the collider under a touch by casting a ray from the active cameras whose object has an
 * enabled WorldTouchCamera. The first hit ends the search and is noted in the touch; without one,
 * the touch stays as it was.
 */
#include "engine/widgets/touch/WorldTouchCamera.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/touch/TouchRouter.h"

namespace engine
{
REGISTER_TYPE(WorldTouchCamera, Component);

void WorldTouchCamera::Describe(Type<WorldTouchCamera>& type)
{
    type.Field("layers", &WorldTouchCamera::layers);
}

Handle<SceneObject> WorldTouchCamera::Pick(RoutedTouch& touch)
{
    const std::vector<Camera*> cameras = Camera::Active();
    // Runs from the end of the list, where the front camera is; one that hits nothing leaves the
    // touch to the next.
    for (auto each = cameras.rbegin(); each != cameras.rend(); ++each)
    {
        Camera& camera = **each;
        const auto picker = camera.GetComponent<WorldTouchCamera>();
        if (!picker || !picker->Enabled())
            continue;
        const Ray ray = camera.ScreenPointToRay(Vector3::FromXY(touch.position));
        if (const auto hit = Physics::Raycast(ray, Physics::unlimited, picker->layers & camera.cullingMask))
        {
            touch.camera = camera;
            touch.worldPoint = hit->point;
            return hit->collider->GetObject();
        }
    }
    return {};
}

} // namespace engine
