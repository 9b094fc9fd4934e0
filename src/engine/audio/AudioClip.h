// A sound or a piece of music, kept as Ogg Vorbis. Its length is known with or without a sound device.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace engine
{

class SoundData;

class AudioClip : public Asset
{
public:
    // Throws FormatError on anything but Ogg Vorbis.
    void SetData(std::string encoded);

    // In seconds.
    float Length() const;
    const std::shared_ptr<SoundData>& Data() const { return data; }

private:
    std::shared_ptr<SoundData> data;
};

} // namespace engine
