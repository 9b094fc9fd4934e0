#pragma once

#include "engine/audio/AudioClip.h"
#include "game/Prelude.h"

namespace glimmets
{

// Interchangeable clips, of which one is picked each time the sound is played.
class SoundGroup : public Asset
{
public:
    static void Describe(Type<SoundGroup>& type);

    Handle<AudioClip> GetRandomSound() const;

    std::vector<Handle<AudioClip>> clips;
};

enum class ActorSFXTag
{
    ReceiveDamage
};
ENUM_NAMES(ActorSFXTag, ReceiveDamage)

// The sounds of one kind of actor.
class ActorSFXSet : public Asset
{
public:
    using ActorSFXMap = std::map<ActorSFXTag, Handle<SoundGroup>>;

    static void Describe(Type<ActorSFXSet>& type);

    const std::string& Id() const { return Name(); }
    // Throws KeyNotFoundError for a tag that the set lacks.
    Handle<SoundGroup> GetSoundGroup(ActorSFXTag tag) const;

    ActorSFXMap sfxMap;
};

} // namespace glimmets
