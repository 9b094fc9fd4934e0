// Makes the scroll view around it come to rest with one of this object's children in the middle.
#pragma once

#include "engine/scene/Component.h"

namespace engine
{

class CenterOnChild : public Component
{
public:
    static void Describe(Type<CenterOnChild>& type);

    /// Glides until `target`, which may be anywhere in the content, is in the middle.
    void CenterOn(Transform& target);
    /// Centres the child that is nearest, allowing for the view's momentum.
    void Recenter();

    float springStrength = 8;
    Event<Handle<SceneObject>> onCenter;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<SceneObject> centered;
};

} // namespace engine
