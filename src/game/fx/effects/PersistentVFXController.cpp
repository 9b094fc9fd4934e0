/*
 * Plays an effect's clips by name and returns the effect to its pool, at once or when the outro
 * has ended.
 */
#include "game/fx/effects/PersistentVFXController.h"

#include "engine/animation/Animation.h"
#include "game/assets/pool/PrefabCacheManager.h"

namespace glimmets
{

REGISTER_TYPE(PersistentVFXController, Component);

void PersistentVFXController::Describe(Type<PersistentVFXController>& type)
{
    type.Field("PlayIntroOnEnable", &PersistentVFXController::playIntroOnEnable);
    type.OptionalField("intro", &PersistentVFXController::intro);
    type.OptionalField("outro", &PersistentVFXController::outro);
}

void PersistentVFXController::OnEnable()
{
    if (playIntroOnEnable)
        PlayIntro();
}

void PersistentVFXController::Play(const Handle<AnimationClip>& clip) const
{
    if (!clip)
        return;
    const auto player = GetComponent<Animation>();
    // Adding the clip only when it is missing lets a reused effect play it again without a second
    // copy.
    if (!player->GetClip(clip->Name()))
        player->AddClip(clip, clip->Name());
    player->Play(clip->Name());
}

void PersistentVFXController::PlayOutroAndCache()
{
    // A hidden effect would wait for ever for its outro to end.
    if (!outro || !IsActiveAndEnabled())
        return GetComponent<PrefabCacheInstance>()->ReturnToCache();
    // Keeping the local values while leaving the parent would move the effect, so its world
    // position is saved and put back.
    const Vector3 place = GetTransform().Position();
    GetTransform().SetParent({}, Keep::Local);
    GetTransform().SetPosition(place);
    Play(outro);
    waitingForOutro = true;
}

void PersistentVFXController::Update()
{
    // Update watches for the end of the outro; OnDisable clears the flag, so a reused effect does
    // not start out waiting.
    if (waitingForOutro && !GetComponent<Animation>()->IsPlaying(outro->Name()))
        GetComponent<PrefabCacheInstance>()->ReturnToCache();
}

} // namespace glimmets
