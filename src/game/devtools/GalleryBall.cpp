/*
 * Sets the body's velocity once, then turns the object each frame to face the way physics moves
 * it.
 */
#include "game/devtools/GalleryBall.h"

#include "engine/physics/Rigidbody.h"

namespace glimmets
{
REGISTER_TYPE(GalleryBall, Component);

void GalleryBall::Describe(Type<GalleryBall>& type)
{
    type.Field("velocity", &GalleryBall::velocity);
    type.Field("spark", &GalleryBall::spark);
}

void GalleryBall::Start()
{
    GetComponent<Rigidbody>()->SetVelocity(velocity);
}

void GalleryBall::Update()
{
    GetTransform().SetForward(GetComponent<Rigidbody>()->Velocity());
}

void GalleryBall::OnContactBegin(const Collision& collision)
{
    constexpr float sparkSeconds = 1;
    // Parented beside the ball rather than to it, so the spark stays at the contact point for its
    // one second.
    Destroy(Instantiate(spark, collision.point, Quaternion::identity, GetTransform().Parent()), sparkSeconds);
}

} // namespace glimmets
