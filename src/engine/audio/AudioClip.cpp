/*
 * Builds clips from encoded bytes: the loader passes them to SetData, whose SoundData checks and
 * measures them at once.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetLoader.h"
#include "engine/audio/Mixer.h"

namespace engine
{

namespace
{

const AssetLoader<AudioClip> loader{"audio", [](const AssetData& data) {
                                        auto clip = std::make_unique<AudioClip>();
                                        clip->SetData(std::string(data.bytes));
                                        return clip;
                                    }};

} // namespace

REGISTER_TYPE(AudioClip, Asset);

void AudioClip::SetData(std::string encoded)
{
    // A voice still playing holds the old SoundData, so replacing it here does not disturb that
    // sound.
    data = std::make_shared<SoundData>(std::move(encoded));
}

float AudioClip::Length() const
{
    return data ? data->Length() : 0;
}

} // namespace engine
