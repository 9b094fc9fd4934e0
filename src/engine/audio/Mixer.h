// The sound device. Until it is opened, and when there is none, everything here works and stays silent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine
{

// Ogg Vorbis, shared between a clip and the voices that are playing it.
class SoundData
{
public:
    // Throws FormatError.
    explicit SoundData(std::string encoded);

    float Length() const { return length; }

private:
    friend class Voice;

    std::string encoded;
    float length = 0;
    // Short sounds are decoded once, at their first playing; music is decoded as it plays.
    std::shared_ptr<Mix_Chunk> decoded;
};

// One playing of a sound, which lasts no longer than this object.
class Voice
{
public:
    Voice(std::shared_ptr<SoundData> sound, float volume, bool loop);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void SetVolume(float value);
    void SetPaused(bool paused);

private:
    friend class Mixer;

    bool StartStreaming(int loops);
    void StartOnChannel(int loops);
    void ApplyVolume() const;
    void Silence();

    std::shared_ptr<SoundData> sound;
    float volume;
    int channel = -1;
    std::shared_ptr<void> stream;
};

class Mixer
{
public:
    static constexpr int sampleRate = 44100;

    // False, after a warning, when there is no usable device.
    static bool Open();
    static void Close();

    static float MasterVolume();
    static void SetMasterVolume(float volume);

    // Keeps a copy of what goes to the device from now on.
    static void StartRecording();
    // The interleaved stereo samples recorded since the last call.
    static std::vector<std::int16_t> TakeRecording();
};

} // namespace engine
