// A hero in the gallery's arena, who rolls for ever and strikes sparks from whatever it meets.
#pragma once

#include "engine/physics/Collision.h"
#include "game/Prelude.h"

namespace glimmets
{

class GalleryBall : public Component, public ContactListener
{
public:
    static void Describe(Type<GalleryBall>& type);

    void Start() override;
    void Update() override;
    void OnContactBegin(const Collision& collision) override;

private:
    Vector3 velocity;
    Handle<SceneObject> spark;
};

} // namespace glimmets
