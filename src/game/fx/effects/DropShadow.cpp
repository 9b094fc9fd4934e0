/*
 * Loads a shadow prefab, sizes it to the actor's body, and lays it on the floor under the root
 * each frame. Start and OnEnable both lead to the load, and hasStarted keeps it from beginning
 * before the root is known. Visibility is stored apart from the instance and applied once that
 * exists.
 */
#include "game/fx/effects/DropShadow.h"

#include "engine/physics/Collider.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"

namespace glimmets
{

namespace
{
constexpr float shadowHeight = 0.035f;
constexpr float minimumHeightScaleSize = 0.5f;
constexpr float maxHeightForScale = 5;
constexpr float widthOverBody = 1.1f;
} // namespace

REGISTER_TYPE(DropShadow, Component);

void DropShadow::Describe(Type<DropShadow>& type)
{
    type.OptionalField("root", &DropShadow::root);
}

void DropShadow::Start()
{
    if (!root)
        root = GetTransform();
    hasStarted = true;
    OnEnable();
}

void DropShadow::OnEnable()
{
    // A model that was hidden while its shadow loaded has lost that routine.
    if (hasStarted && !shadowInstance)
        StartRoutine(LoadShadow(defaultShadowPrefabPath));
}

// The path is taken by value, because the routine can outlive the caller's string.
Routine DropShadow::LoadShadow(std::string shadowPrefabPath)
{
    Destroy(std::exchange(shadowInstance, nullptr));
    if (const Handle<Component> bucket = PublicAssetsBucket::Find(*this))
        co_await AssetsRegistrar::LoadAssetsRoutine(bucket, std::vector(1, shadowPrefabPath));
    const auto prefab = VAMAPI::GetAsset<SceneObject>(shadowPrefabPath);
    // A path that yields no asset falls back to the default shadow.
    shadowInstance = Instantiate(prefab ? prefab : VAMAPI::GetAsset<SceneObject>(defaultShadowPrefabPath), root);

    const Handle<SceneObject> parent = GetObject().Parent();
    // A body of radius 0.5 gives 0.5 * 2 * 1.1 = 1.1. Without a parent or a sphere collider the
    // scale stays as it was.
    if (const auto body = parent ? parent->GetComponent<SphereCollider>() : nullptr)
        normalScale = Vector3::one * (body->Radius() * 2 * widthOverBody);
    shadowInstance->GetTransform().SetLocalScale(normalScale);
    shadowInstance->SetActive(isVisible);
}

void DropShadow::SetVisible(bool visible)
{
    isVisible = visible;
    if (shadowInstance)
        shadowInstance->SetActive(visible);
}

void DropShadow::LateUpdate()
{
    if (!shadowInstance || !shadowInstance->ActiveInHierarchy())
        return;
    Transform& shadow = shadowInstance->GetTransform();
    shadow.SetPosition(root->Position().WithY(shadowHeight));
    // The shadow hangs under the root, so its turn is undone each frame to keep it flat.
    shadow.SetRotation(Quaternion::identity);
    // On the ground, once back at its normal size, the shadow's scale is left alone.
    const float height = GetTransform().Position().y;
    // At height 2.5 the scale is halfway between 1 and 0.5, so 0.75. After landing, one more pass
    // restores the normal size.
    if (height > 0 || shadow.LocalScale() != normalScale)
        shadow.SetLocalScale(normalScale * Math::Lerp(1, minimumHeightScaleSize, height / maxHeightForScale));
}

} // namespace glimmets
