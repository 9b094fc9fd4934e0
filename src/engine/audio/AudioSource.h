// Plays one clip at a time, the same wherever its object is. Whether it is playing goes by the game's real-time clock,
// not by the device, so the game behaves alike with sound, without, and when stepped by hand.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine
{

class Voice;

class AudioSource : public Component
{
public:
    static void Describe(Type<AudioSource>& type);

    Handle<AudioClip> Clip() const { return clip; }
    // A change of clip stops the old one.
    void SetClip(Handle<AudioClip> value);
    float Volume() const { return volume; }
    void SetVolume(float value);
    void SetLoop(bool value) { loop = value; }

    // Goes on after a pause, and otherwise starts from the beginning. Does nothing without a clip or while disabled.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Handle<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;
    std::shared_ptr<Voice> voice;
    double endTime = 0;
    std::optional<double> secondsLeftAtPause;
};

// The ears of the game: the volume of all sound. Sound has no position, so the component only marks where they are.
class AudioListener : public Component
{
public:
    static float Volume();
    static void SetVolume(float volume);
};

} // namespace engine
