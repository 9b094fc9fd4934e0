/*
 * Defines two sound assets: a group that yields one of its clips at random, and an actor's set
 * that finds such a group by tag. A group without clips and a tag without an entry both throw.
 */
#include "game/fx/audio/SoundGroup.h"

namespace glimmets
{

REGISTER_TYPE(SoundGroup);

void SoundGroup::Describe(Type<SoundGroup>& type)
{
    type.Field("clips", &SoundGroup::clips);
}

Handle<AudioClip> SoundGroup::GetRandomSound() const
{
    if (clips.empty())
        throw OutOfRangeError(fmt::format("The sound group {} has no clips", Name()));
    return Random::Pick(clips);
}

REGISTER_TYPE(ActorSFXSet);

void ActorSFXSet::Describe(Type<ActorSFXSet>& type)
{
    type.Field("sfxMap", &ActorSFXSet::sfxMap);
}

Handle<SoundGroup> ActorSFXSet::GetSoundGroup(ActorSFXTag tag) const
{
    const auto found = sfxMap.find(tag);
    if (found == sfxMap.end())
        throw KeyNotFoundError(fmt::format("{} has no sound for {}", Id(), EnumName(tag)));
    return found->second;
}

} // namespace glimmets
