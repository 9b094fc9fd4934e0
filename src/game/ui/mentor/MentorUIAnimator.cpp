/*
 * Takes a mentor from the prefab cache when it is first needed and plays clips on it. Both Play
 * overloads meet in PlayAs, which calls TryLoad and fetches a clip only if the mentor has none of
 * that name. Shutdown gives the instance back, and a later Play takes one anew. UIMentorAutoLoader
 * starts its first clip by the same path.
 */
#include "game/ui/mentor/MentorUIAnimator.h"

#include "engine/animation/Animation.h"
#include "game/assets/VAMAPI.h"
#include "game/assets/pool/PrefabCacheManager.h"

namespace glimmets
{

REGISTER_TYPE(MentorUIAnimator, Component);
REGISTER_TYPE(UIMentorAutoLoader, Component);

void MentorUIAnimator::Describe(Type<MentorUIAnimator>& type)
{
    type.Field("mentorPrefabPath", &MentorUIAnimator::mentorPrefabPath);
}

bool MentorUIAnimator::TryLoad()
{
    if (!mentorInstance)
    {
        mentorInstance = PrefabCacheManager::Instance().GetInstance(mentorPrefabPath, GetTransform());
        mentorInstance->GetTransform().ResetLocal();
        mentorAnimation = mentorInstance->GetComponent<Animation>();
    }
    return bool(mentorAnimation);
}

void MentorUIAnimator::Play(const std::string& animationName)
{
    PlayAs(animationName, [&] { return VAMAPI::GetAsset<AnimationClip>(animationName); });
}

void MentorUIAnimator::Play(const Handle<AnimationClip>& clip)
{
    // A clip that the mentor already has under this name is played in place of the one passed in.
    PlayAs(clip->Name(), [&] { return clip; });
}

void MentorUIAnimator::PlayAs(const std::string& name, const std::function<Handle<AnimationClip>()>& clip)
{
    // The request is dropped when the mentor has no Animation.
    if (!TryLoad())
        return;
    // The clip is looked for only when the mentor lacks it.
    if (!mentorAnimation->GetClip(name))
    {
        const Handle<AnimationClip> found = clip();
        if (!found)
            throw KeyNotFoundError("The mentor's clip " + name + " is not loaded");
        mentorAnimation->AddClip(found, name);
    }
    mentorAnimation->Play(name);
}

void MentorUIAnimator::AssignLayer(int layer)
{
    // The layer is not remembered, so call this after TryLoad or Play has obtained an instance.
    if (mentorInstance)
        mentorInstance->GetObject().SetLayerRecursively(layer);
}

void MentorUIAnimator::Shutdown()
{
    mentorAnimation = nullptr;
    // The field is emptied before the return, so a second Shutdown finds nothing to give back.
    if (const auto instance = std::exchange(mentorInstance, nullptr))
        instance->ReturnToCache();
}

void UIMentorAutoLoader::Describe(Type<UIMentorAutoLoader>& type)
{
    type.Field("startingAnimation", &UIMentorAutoLoader::startingAnimation);
    type.Field("_mentorAnimator", &UIMentorAutoLoader::mentorAnimator);
}

void UIMentorAutoLoader::Start()
{
    if (!startingAnimation.empty())
        mentorAnimator->Play(startingAnimation);
}

} // namespace glimmets
