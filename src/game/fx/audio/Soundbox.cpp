/*
 * Plays each sound effect on an audio source of its own. Play takes a source from the cache, or
 * adds one, and starts a routine that waits for the length of the clip and then returns the
 * source. A source is in activeSources or in sourceCache, not in both.
 */
#include "game/fx/audio/Soundbox.h"

#include "engine/io/Preferences.h"

namespace glimmets
{

float Soundbox::Volume() const
{
    return Preferences::GetFloat(volumePrefKey, 1);
}

void Soundbox::SetVolume(float volume)
{
    Preferences::SetFloat(volumePrefKey, volume);
    UpdateActiveSourceVolumes();
}

void Soundbox::UpdateActiveSourceVolumes()
{
    for (const auto& source : activeSources)
        if (source)
            source->SetVolume(Volume());
}

void Soundbox::Play(const Handle<SoundGroup>& soundGroup)
{
    const Handle<AudioClip> clip = soundGroup->GetRandomSound();
    const Handle<AudioSource> source = FetchSource();
    source->SetClip(clip);
    source->SetVolume(Volume());
    StartRoutine(PlaySource(source));
}

void Soundbox::StopExistingSounds()
{
    while (!activeSources.empty())
        TerminateSource(activeSources.back());
    // A routine left waiting would later stop a source that may already be playing another sound.
    StopAllRoutines();
}

Handle<AudioSource> Soundbox::FetchSource()
{
    if (sourceCache.empty())
        return activeSources.emplace_back(GetObject().AddComponent<AudioSource>());
    activeSources.push_back(sourceCache.back());
    sourceCache.pop_back();
    return activeSources.back();
}

Routine Soundbox::PlaySource(Handle<AudioSource> source)
{
    source->Play();
    co_await Seconds(source->Clip()->Length());
    TerminateSource(source);
}

// Taken by value, since StopExistingSounds passes an element of the very list that is erased from
// here.
void Soundbox::TerminateSource(Handle<AudioSource> source)
{
    std::erase(activeSources, source);
    if (!source)
        return;
    source->Stop();
    source->SetClip(nullptr);
    sourceCache.push_back(source);
}

} // namespace glimmets
