/*
 * Sets up the object that carries the game's audio, with the listener and the players for music
 * and effects, and keeps it across scenes. Settings controls the volume of all sound.
 */
#include "game/fx/audio/SoundManager.h"

#include "engine/io/Preferences.h"

namespace glimmets
{

REGISTER_TYPE(SoundManager, Component);

void SoundManager::Describe(Type<SoundManager>& type)
{
    type.Field("clickSoundGroup", &SoundManager::clickSoundGroup);
    type.Field("clickRejectSoundGroup", &SoundManager::clickRejectSoundGroup);
}

void SoundManager::AwakeDerived()
{
    KeepAcrossScenes(GetObject());
    audioListener = GetObject().AddComponent<AudioListener>();
    musicPlayer = GetObject().AddComponent<Musicbox>();
    sfxPlayer = GetObject().AddComponent<Soundbox>();
}

void Settings::Init()
{
    AudioListener::SetVolume(Preferences::GetFloat(volumePrefKey, 1));
}

void Settings::SetGlobalVolume(float volume)
{
    // Stored as well as applied, so that Init can bring it back.
    Preferences::SetFloat(volumePrefKey, volume);
    AudioListener::SetVolume(volume);
}

} // namespace glimmets
