// Keeps exactly one copy of a template alive across scenes; a later one for the same template replaces the copy.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{
class MaintainSingleObject : public Component
{
public:
    static void Describe(Type<MaintainSingleObject>& type);
    static void DestroyAllObjects();

    void Awake() override;

    Handle<SceneObject> prefab;
};
} // namespace glimmets
