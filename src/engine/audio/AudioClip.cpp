#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"

namespace engine
{

REGISTER_TYPE(AudioClip, Asset);

void AudioClip::SetData(std::string encoded)
{
    data = std::make_shared<SoundData>(std::move(encoded));
}

float AudioClip::Length() const
{
    return data ? data->Length() : 0;
}

} // namespace engine
