// The flat shadow on the floor under an actor. It shrinks as the actor rises.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class DropShadow : public Component
{
public:
    static constexpr const char* defaultShadowPrefabPath = "Characters/Shadow/p_shadow.prefab";

    static void Describe(Type<DropShadow>& type);

    // Both are remembered while the shadow is still loading.
    void ShowShadow() { SetVisible(true); }
    void HideShadow() { SetVisible(false); }
    Routine LoadShadow(std::string shadowPrefabPath);

private:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void SetVisible(bool visible);

    Handle<Transform> root;
    Handle<SceneObject> shadowInstance;
    Vector3 normalScale = Vector3::one;
    bool isVisible = true;
    bool hasStarted = false;
};

} // namespace glimmets
