/*
 * Plays Ogg Vorbis through SDL_mixer. A SoundData holds the encoded bytes and their length; a
 * Voice starts its sound when constructed, trying the single music stream for long sounds and
 * otherwise a channel, and ends it when destroyed. Living voices are listed in `voices`, which the
 * mixer walks to apply the master volume and to silence them before the device closes. Without an
 * open device they are listed all the same, but start nothing.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <cstdarg>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine
{
namespace
{

constexpr int bufferFrames = 1024;
// Sounds longer than this many seconds are music, which would stall a frame if it were decoded in one go.
constexpr float streamingLength = 10;

bool isOpen = false;
float masterVolume = 1;
// Not owned: a voice adds itself when constructed and removes itself when destroyed.
std::vector<Voice*> voices;
// Guards `recording`, which the library's audio thread fills while the game takes from it.
std::mutex recordingMutex;
std::vector<std::int16_t> recording;

// The sound library prints each step of a failed search for a device straight to the terminal, where a player takes
// it for a failure of the game. Those lines go to the log's quiet level; the one warning below says what matters.
__attribute__((format(printf, 5, 6))) void NoteSoundLibraryError(const char* file, int line, const char* function,
                                                                 int error, const char* format, ...)
{
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    Log::Info(fmt::format("Sound library, {}:{} ({}): {}{}{}", file, line, function, text.data(), error ? ": " : "",
                          error ? snd_strerror(error) : ""));
}

// Reads the bytes in place, without a copy, so they must outlive the reader. A streaming voice
// ensures this by holding its SoundData.
SDL_RWops* Reader(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void Record(void*, Uint8* bytes, int size)
{
    // `size` is in bytes: 4096 of them are 2048 samples, or 1024 stereo frames.
    const std::lock_guard lock(recordingMutex);
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    recording.insert(recording.end(), samples, samples + size / sizeof(std::int16_t));
}

} // namespace

SoundData::SoundData(std::string bytes) : encoded(std::move(bytes))
{
    int error = 0;
    // The decoder is opened only to check the format and measure the length, and is closed again
    // even when the length is never reached.
    const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> vorbis(
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(encoded.data()), static_cast<int>(encoded.size()),
                               &error, nullptr),
        stb_vorbis_close);
    if (!vorbis)
        throw FormatError("The sound is not Ogg Vorbis");
    length = stb_vorbis_stream_length_in_seconds(vorbis.get());
}

Voice::Voice(std::shared_ptr<SoundData> data, float volume, bool loop) : sound(std::move(data)), volume(volume)
{
    const int loops = loop ? -1 : 0;
    // A voice made while the device is closed stays silent, even if the device is opened later.
    if (isOpen && !StartStreaming(loops))
        StartOnChannel(loops);
    voices.push_back(this);
}

Voice::~Voice()
{
    Silence();
    std::erase(voices, this);
}

// False sends the caller to a channel. A 12-second sound streams if no other voice does; otherwise
// it is decoded whole.
bool Voice::StartStreaming(int loops)
{
    // The device has a single stream.
    if (sound->length <= streamingLength || std::ranges::any_of(voices, [](Voice* other) { return !!other->stream; }))
        return false;
    Mix_Music* music = Mix_LoadMUS_RW(Reader(sound->encoded), SDL_TRUE);
    if (!music)
        return false;
    // Freeing the music also halts it, so dropping `stream` is what ends the playing.
    stream = std::shared_ptr<Mix_Music>(music, Mix_FreeMusic);
    ApplyVolume();
    Mix_PlayMusic(music, loops);
    return true;
}

void Voice::StartOnChannel(int loops)
{
    // The decoded chunk stays with the SoundData, so later voices of the same sound reuse it.
    if (!sound->decoded)
        sound->decoded = {Mix_LoadWAV_RW(Reader(sound->encoded), SDL_TRUE), Mix_FreeChunk};
    if (!sound->decoded)
    {
        Log::Warning(fmt::format("A sound cannot be played: {}", Mix_GetError()));
        return;
    }
    // Finds the lowest channel that no living voice holds: with 0, 1 and 3 held, it is 2. A voice
    // whose sound has ended still holds its channel until it is silenced.
    int free = 0;
    while (std::ranges::count(voices, free, &Voice::channel) > 0)
        ++free;
    // The argument -1 only asks for the count. With 8 channels all held, `free` is 8 and the count
    // grows to 9.
    if (free >= Mix_AllocateChannels(-1))
        Mix_AllocateChannels(free + 1);
    channel = free;
    // A channel keeps the level of its previous user, so the level is set before the sound starts.
    ApplyVolume();
    Mix_PlayChannel(channel, sound->decoded.get(), loops);
}

void Voice::SetVolume(float value)
{
    volume = value;
    ApplyVolume();
}

void Voice::SetPaused(bool paused)
{
    if (stream)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else if (channel >= 0)
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Voice::ApplyVolume() const
{
    // The library's full level is 128, so a volume of 0.5 under a master of 0.5 gives 32.
    const int level = static_cast<int>(std::lround(volume * masterVolume * MIX_MAX_VOLUME));
    if (stream)
        Mix_VolumeMusic(level);
    else if (channel >= 0)
        Mix_Volume(channel, level);
}

void Voice::Silence()
{
    // The check matters: to the library, channel -1 means all channels. Resetting it makes a
    // second call harmless.
    if (channel >= 0)
        Mix_HaltChannel(std::exchange(channel, -1));
    stream.reset();
}

bool Mixer::Open()
{
    if (isOpen)
        return true;
    // Set before the device search, so that the search's messages already go to the log.
    snd_lib_error_set_handler(NoteSoundLibraryError);
    const bool isStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    isOpen = isStarted && Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0;
    if (isOpen)
        return true;
    Log::Warning(fmt::format("Playing without sound: {}", SDL_GetError()));
    // Left started, the sound system would keep the driver that failed, and a later try would fail with it.
    if (isStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void Mixer::Close()
{
    if (!std::exchange(isOpen, false))
        return;
    // Voices outlive the device, so they must let go of their channels and streams while it is
    // still open.
    std::ranges::for_each(voices, &Voice::Silence);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float Mixer::MasterVolume()
{
    return masterVolume;
}

void Mixer::SetMasterVolume(float volume)
{
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    // Levels already given to the library include the old master volume, so living voices must
    // send theirs again.
    std::ranges::for_each(voices, &Voice::ApplyVolume);
}

void Mixer::StartRecording()
{
    // Discards earlier samples, so the next take holds only what follows.
    TakeRecording();
    if (isOpen)
        Mix_SetPostMix(Record, nullptr);
}

std::vector<std::int16_t> Mixer::TakeRecording()
{
    const std::lock_guard lock(recordingMutex);
    return std::exchange(recording, {});
}

} // namespace engine
