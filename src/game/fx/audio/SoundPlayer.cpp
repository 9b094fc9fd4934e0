/*
 * Lets an object play sound groups through the shared SoundManager, when it is enabled or through
 * the methods registered here by name.
 */
#include "game/fx/audio/SoundPlayer.h"

#include "game/fx/audio/SoundManager.h"

namespace glimmets
{

REGISTER_TYPE(SoundPlayer, Component);

void SoundPlayer::Describe(Type<SoundPlayer>& type)
{
    // May be left out for an object that is told its group through PlaySoundGroup.
    type.OptionalField("DefaultSoundGroup", &SoundPlayer::defaultSoundGroup);
    type.Field("PlayDefaultOnEnable", &SoundPlayer::playDefaultOnEnable);
    type.Method("PlayDefaultSoundGroup", &SoundPlayer::PlayDefaultSoundGroup);
    type.Method("PlaySoundGroup", &SoundPlayer::PlaySoundGroup);
}

void SoundPlayer::OnEnable()
{
    if (playDefaultOnEnable)
        PlayDefaultSoundGroup();
}

void SoundPlayer::PlaySoundGroup(Handle<SoundGroup> soundGroup)
{
    // Effects and clips also play in scenes that have no sound.
    if (SoundManager::Exists())
        SoundManager::Instance().SfxPlayer().Play(soundGroup);
}

} // namespace glimmets
