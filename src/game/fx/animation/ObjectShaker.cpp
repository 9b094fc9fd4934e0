/*
 * Plays shakes by name through the object's Animation component and tells a real shake from the
 * resting motion. The effect agent below uses it to shake the camera of the arena menu.
 */
#include "game/fx/animation/ObjectShaker.h"

#include "game/battle/hud/ArenaMenu.h"
#include "game/data/Database.h"
#include "game/fx/animation/ObjectShakeDatabaseItem.h"

namespace glimmets
{

REGISTER_TYPE(ObjectShaker, Component);

void ObjectShaker::Describe(Type<ObjectShaker>& type)
{
    type.Field("blendWeight", &ObjectShaker::blendWeight);
    type.Field("blendTime", &ObjectShaker::blendTime);
}

void ObjectShaker::EndShake()
{
    PlayShake(ObjectShakeDatabaseItem::idleAnim);
}

bool ObjectShaker::IsShaking() const
{
    if (!anim || !anim->IsPlaying())
        return false;
    // The resting motion is a playing clip as well, so playing alone proves nothing. The object
    // counts as shaking only when none of the idle clips is playing.
    const auto& idle = Require(
        Database::Instance().GetItem<ObjectShakeDatabaseItem>().GetAllShakeData(ObjectShakeDatabaseItem::idleAnim));
    return std::ranges::none_of(
        idle, [this](const ObjectShakeData& data) { return anim->IsPlaying(data.AnimationClipName()); });
}

void ObjectShaker::PlayShake(const std::string& name)
{
    if (const ObjectShakeData* data =
            Database::Instance().GetItem<ObjectShakeDatabaseItem>().TryGetRandomShakeData(name))
        PlayShake(*data);
}

void ObjectShaker::PlayShake(const ObjectShakeData& data)
{
    // A shake can be asked for before Awake has run, so the component is fetched here too.
    if (!anim)
    {
        anim = GetObject().GetOrAddComponent<Animation>();
        anim->playAutomatically = false;
    }
    const std::string& clipName = data.AnimationClipName();
    // Each clip is added once under its name, and later plays of it skip the lookup.
    if (!anim->GetClip(clipName))
    {
        // An empty state would fail at each play, far from the cause.
        const Handle<AnimationClip> clip = data.Clip();
        if (!clip)
            throw KeyNotFoundError(
                fmt::format("The clip of the shake '{}' is not loaded: {}", data.Name(), data.GetPath()));
        anim->clip = anim->AddClip(clip, clipName).Clip();
    }
    // Without the rewind, a shake started again while it runs would carry on from the middle.
    if (anim->IsPlaying(clipName))
        anim->Rewind(clipName);
    // With the defaults, weight 1 and time 0, the blend reaches full weight at once.
    if (anim->IsPlaying())
        anim->Blend(clipName, blendWeight, blendTime);
    else
        anim->Play(clipName);
}

REGISTER_TYPE(ShakerVFXAgent, Component);

void ShakerVFXAgent::Describe(Type<ShakerVFXAgent>& type)
{
    type.Field("shakeName", &ShakerVFXAgent::shakeName);
}

void ShakerVFXAgent::Awake()
{
    // Without an arena menu at this point cameraShaker stays null and Update does nothing.
    if (const Handle<ArenaMenu> arenaMenu = ArenaMenu::Find())
        cameraShaker = arenaMenu->CameraShaker();
}

void ShakerVFXAgent::Update()
{
    if (!canShake || !cameraShaker)
        return;
    // Cleared before the call, so a shake that throws is not tried again on each frame.
    canShake = false;
    cameraShaker->StartShake(shakeName);
}

} // namespace glimmets
