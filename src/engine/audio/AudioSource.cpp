/*
 * Drives one Voice per source and keeps the time at which it ends. Play creates the voice, Pause
 * trades the end time for the seconds left, and Stop clears both voice and pause; disabling the
 * object or changing the clip goes through Stop.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"

namespace engine
{
namespace
{

const ResetHook restoreVolume([] { Mixer::SetMasterVolume(1); });

} // namespace

REGISTER_TYPE(AudioSource, Component);
REGISTER_TYPE(AudioListener, Component);

void AudioSource::Describe(Type<AudioSource>& type)
{
    type.OptionalField("clip", &AudioSource::clip);
    type.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
}

void AudioSource::SetClip(Handle<AudioClip> value)
{
    if (value != clip)
        Stop();
    clip = value;
}

void AudioSource::SetVolume(float value)
{
    volume = Math::Clamp01(value);
    if (voice)
        voice->SetVolume(volume);
}

void AudioSource::Play()
{
    // A pause is recorded only while a voice exists, and Stop clears both, so `voice` is set here.
    // With 3 seconds left and the clock at 100, the new end is 103; a loop's infinity stays
    // infinite.
    if (secondsLeftAtPause)
    {
        endTime = Time::PreciseUnscaledNow() + *std::exchange(secondsLeftAtPause, std::nullopt);
        voice->SetPaused(false);
        return;
    }
    Stop();
    if (!clip || !clip->Data() || !IsActiveAndEnabled())
        return;
    voice = std::make_shared<Voice>(clip->Data(), volume, loop);
    endTime = loop ? std::numeric_limits<double>::infinity() : Time::PreciseUnscaledNow() + clip->Length();
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    secondsLeftAtPause = endTime - Time::PreciseUnscaledNow();
    voice->SetPaused(true);
}

void AudioSource::Stop()
{
    voice.reset();
    secondsLeftAtPause.reset();
}

bool AudioSource::IsPlaying() const
{
    // A finished voice is kept until Stop or the next Play, so its existence alone proves nothing.
    return voice && !secondsLeftAtPause && Time::PreciseUnscaledNow() < endTime;
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

float AudioListener::Volume()
{
    return Mixer::MasterVolume();
}

void AudioListener::SetVolume(float volume)
{
    Mixer::SetMasterVolume(volume);
}

} // namespace engine
