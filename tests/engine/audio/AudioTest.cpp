/*
 * Checks sounds from synthesis to playback. Tones are made in the test from a short recipe,
 * encoded and given to a source; without an open mixer their progress follows the stepped frames,
 * and with SDL's dummy driver the mixed output is recorded and measured in real time. The mixer is
 * shared by the whole process, so the fixture closes it after each test.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "packer/audio/SoundStudio.h"
#include "support/EngineTest.h"

#include <thread>

namespace engine
{
namespace
{

class AudioTest : public EngineTest
{
protected:
    ~AudioTest() override { Mixer::Close(); }

    // A tone at half of full scale.
    Handle<AudioSource> SourceWithTone(float seconds)
    {
        clip.SetData(studio.Encode(studio.Synthesize(fmt::format("synth {} sine 440 vol 0.5", seconds))));
        const auto source = Spawn<AudioSource>();
        source->SetClip(clip);
        return source;
    }

    // Waits at least 10 milliseconds a try, for at most 1000 tries, until 6000 samples have come.
    // The result is -1 when nothing was recorded, which keeps a dead device apart from true
    // silence, whose peak is 0.
    static float RecordedPeak()
    {
        Mixer::StartRecording();
        std::vector<std::int16_t> samples;
        for (int tries = 0; samples.size() < 6000 && tries < 1000; ++tries)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ranges::copy(Mixer::TakeRecording(), std::back_inserter(samples));
        }
        return samples.empty() ? -1 : std::ranges::max(samples) / 32768.0f;
    }

    packer::SoundStudio studio;
    AudioClip clip;
};

// Only unpaused time counts: 0.5 + 0.45 leaves the one-second tone playing, and another 0.1 takes
// it past its end.
TEST_F(AudioTest, WithoutADeviceASoundLastsItsLengthOnTheSteppedClock)
{
    const auto source = SourceWithTone(1);
    EXPECT_NEAR(clip.Length(), 1, 0.001f);
    source->Play();
    RunFor(0.5f);
    source->Pause();
    RunFor(2);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    RunFor(0.45f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THROW(clip.SetData("not a sound"), FormatError);
}

TEST_F(AudioTest, SoundsAndMusicReachTheDeviceAtTheirVolume)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Mixer::Open());
    AudioListener::SetVolume(0.5f);
    for (const float seconds : {2.0f, 11.0f})
    {
        const auto source = SourceWithTone(seconds);
        // Recording takes real time, so the tone loops lest it end before enough samples have
        // come.
        source->SetLoop(true);
        source->Play();
        source->SetVolume(0.5f);
        // The tone, the listener and the source each halve the level: 0.5 * 0.5 * 0.5 = 0.125. The
        // source's volume is set after Play, so it must also reach a sound already playing.
        EXPECT_NEAR(RecordedPeak(), 0.125f, 0.02f) << seconds;
        source->Stop();
        EXPECT_EQ(RecordedPeak(), 0);
    }
}

// The sound library's own report of a failed search for a device would come before the game's one line about it.
TEST_F(AudioTest, WithoutADeviceTheTerminalShowsOnlyTheGamesWarningAndALaterTryMaySucceed)
{
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "glimmets-has-no-such-device", 1);
    testing::internal::CaptureStderr();
    // The result is kept and checked only once the capture has ended and the environment names a
    // usable driver again.
    const bool opened = Mixer::Open();
    const std::string printed = testing::internal::GetCapturedStderr();
    unsetenv("AUDIODEV");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(opened);
    EXPECT_NE(printed.find("[warning] Playing without sound"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    // The failed try leaves nothing behind that would hold a later one to the same driver.
    EXPECT_TRUE(Mixer::Open());
}

TEST_F(AudioTest, APackedRecipeLoadsAsAClip)
{
    const auto chime = Resources::Load<AudioClip>("Audio/Sounds/Chime.wav");
    ASSERT_TRUE(chime);
    EXPECT_GT(chime->Length(), 0.3f);
}

TEST_F(AudioTest, AScoreLastsToItsLastBarAndItsFaultsAreRefused)
{
    const std::string head = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";
    const auto performance = studio.Perform(head + "CDEF|G2 z2|\n", 2);
    // Two bars of four beats at 120 a minute last 8 * 0.5 = 4 seconds, the closing rest included.
    EXPECT_NEAR(performance.seconds, 4, 0.005f);
    // Encoding the same samples twice must give identical bytes.
    EXPECT_EQ(studio.Encode(performance.samples), studio.Encode(performance.samples));
    EXPECT_THROW(studio.Perform(head + "CD?F|\n", 2), FormatError);
    EXPECT_THROW(studio.Synthesize("synth 1 kazoo"), FormatError);
}

} // namespace
} // namespace engine
