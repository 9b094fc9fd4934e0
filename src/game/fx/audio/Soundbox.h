#pragma once

#include "engine/audio/AudioSource.h"
#include "game/fx/audio/SoundGroup.h"

namespace glimmets
{

// Plays sound effects, any number at once, on sources that it keeps for reuse.
class Soundbox : public Component
{
public:
    static constexpr auto volumePrefKey = "volumeSfx";

    float Volume() const;
    // Stored, and applied at once to what is playing.
    void SetVolume(float volume);

    void Play(const Handle<SoundGroup>& soundGroup);
    void StopExistingSounds();

private:
    Handle<AudioSource> FetchSource();
    Routine PlaySource(Handle<AudioSource> source);
    void TerminateSource(Handle<AudioSource> source);
    void UpdateActiveSourceVolumes();

    std::vector<Handle<AudioSource>> sourceCache;
    std::vector<Handle<AudioSource>> activeSources;
};

} // namespace glimmets
