/*
 * Drives the music and sound players through the SoundManager and judges them by what is audible:
 * the names of the clips playing, or the loudest sample recorded from the mixer. Music is loaded
 * on request, so the tests wait for a name to appear before they go on. Others check that tracks
 * no longer needed are released and that failed or dropped loads leave nothing behind. The helpers
 * reach the players through SoundManager::Instance(), which the fixture sets up first.
 */
#include "game/fx/audio/SoundManager.h"

#include "engine/audio/Mixer.h"
#include "engine/io/Preferences.h"
#include "game/assets/VAMInternals.h"
#include "game/assets/loading/LoadedAssetManager.h"
#include "game/data/EngineDatabaseItem.h"
#include "support/GameTest.h"

#include <thread>

namespace glimmets
{
namespace
{

class SoundManagerTest : public GameTest
{
protected:
    SoundManagerTest()
    {
        // The music library is loaded before the SoundManager is created, and Load returns only
        // after its callback or a failed wait.
        Load("Data/Database/Engine/Audio/MusicLibrary.asset");
        Instantiate(VAMAPI::GetAsset<SceneObject>("Audio/SoundManager"));
    }
    // The mixer is closed after each test, also after those that never opened it, so that no open
    // device is carried into the next.
    ~SoundManagerTest() override { Mixer::Close(); }

    static void Load(const std::string& id)
    {
        bool loaded = false;
        VAMAPI::LoadAsset(id, [&] { loaded = true; });
        EXPECT_TRUE(RunUntil([&] { return loaded; }));
    }

    static Musicbox& Music() { return SoundManager::Instance().MusicPlayer(); }

    // Whether the library still holds a piece of music.
    static bool IsHeld(const std::string& piece)
    {
        return VAMInternals::Instance().AssetManager()->FindAsset("Audio/Music/" + piece) != nullptr;
    }

    // The names of the clips that are playing, each followed by a space.
    static std::string Playing()
    {
        // A clip playing on two sources is named twice, as in "Buzz Buzz ", and while two pieces
        // of music sound together both names appear.
        std::string names;
        for (const auto& source : SoundManager::Instance().GetComponents<AudioSource>())
            if (source->IsPlaying())
                names += source->Clip()->Name() + " ";
        return names;
    }

    static void AddGroup(std::vector<std::string> tracks)
    {
        MusicGroup group;
        group.id = "Test";
        group.musicAssetIds = std::move(tracks);
        // Groups() is copied, extended and set again as a whole, so the authored groups stay
        // available beside "Test".
        MusicLibrary& library = *EngineDatabaseItem<MusicLibrary>::GetData();
        std::vector<MusicGroup> groups = library.Groups();
        groups.push_back(group);
        library.SetGroups(groups);
    }

    // The loudest sample, as a share of full scale, of what reaches the device in the next moment.
    static float RecordPeak(const std::function<void()>& start)
    {
        // Recording starts before the sound does, so that its first samples are caught.
        Mixer::StartRecording();
        start();
        std::vector<std::int16_t> samples;
        // The samples arrive in real time, not game time, hence the sleep instead of a Step. The
        // limit of 1000 tries of at least 10 ms ends the wait after about 10 s if no samples come.
        for (int tries = 0; samples.size() < Mixer::sampleRate / 2 && tries < 1000; ++tries)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ranges::copy(Mixer::TakeRecording(), std::back_inserter(samples));
        }
        int peak = 0;
        // std::abs works on an int here, so the lowest sample, -32768, gives 32768 and a share of
        // exactly 1 without overflowing.
        for (const std::int16_t sample : samples)
            peak = std::max(peak, std::abs(sample));
        return static_cast<float>(peak) / 32768;
    }
};

TEST_F(SoundManagerTest, EachPieceIsLongAndLoopsAndTheLatestRequestWins)
{
    for (const std::string piece : {"Intro", "Battle", "Boss"})
    {
        // The first request is for a piece other than the one wanted, and the second follows at
        // once, so a player that kept the first would never show the expected name.
        Music().Play(piece == "Battle" ? "BossMusic" : "BattleMusic");
        Music().Play(piece + "Music");
        ASSERT_TRUE(RunUntil([&] { return Playing() == piece + " "; })) << Playing();
        const float length = VAMAPI::GetAsset<AudioClip>("Audio/Music/" + piece)->Length();
        EXPECT_GE(length, 45);
        // One second past the clip's length, a piece that didn't loop would have gone silent.
        RunFor(length + 1);
        EXPECT_EQ(Playing(), piece + " ");
    }
    EXPECT_THROW(Music().Play("Silence"), KeyNotFoundError);
}

TEST_F(SoundManagerTest, ThePlayModeDecidesOrderAndEnd)
{
    AddGroup({"Audio/Interface/Buzz", "Audio/Interface/Clink", "Audio/Interface/SwishUp"});
    const auto listen = [](PlayMode mode) {
        Music().Prepare("IntroMusic", mode);
        Music().Play("Test", mode);
        std::vector<std::string> heard;
        // A name is noted only when it differs from the last one noted, and silent frames are
        // skipped, so a track that lasts many frames counts once.
        for (int frame = 0; frame < 120; ++frame, Step())
            if (const std::string now = Playing(); !now.empty() && (heard.empty() || heard.back() != now))
                heard.push_back(now);
        return std::accumulate(heard.begin(), heard.end(), std::string());
    };
    // Only the first track of the group is played, and nothing follows it in the 120 frames.
    EXPECT_EQ(listen(PlayMode::SingleTrack), "Buzz ");
    EXPECT_TRUE(listen(PlayMode::Loop).starts_with("Buzz Clink SwishUp Buzz Clink "));
    // Looping and shuffling together, as the game asks, keeps the authored order.
    EXPECT_TRUE(listen(Musicbox::defaultPlayMode).starts_with("Buzz Clink SwishUp Buzz Clink "));
    std::set<std::string> shuffles;
    for (int i = 0; i < 8; ++i)
    {
        const std::string heard = listen(PlayMode::Shuffle);
        // The names with their spaces have 5, 6 and 8 characters, 19 in all. Only one of each adds
        // up to 19, so a shuffle plays each track once, in some order, and then ends.
        EXPECT_EQ(heard.size(), std::string("Buzz Clink SwishUp ").size()) << heard;
        shuffles.insert(heard);
    }
    // If the six orders are equally likely, eight shuffles come out alike about once in 280,000
    // runs.
    EXPECT_GT(shuffles.size(), 1u);
}

TEST_F(SoundManagerTest, AFailedLoadThatWasDroppedIsNotRetried)
{
    AddGroup({"Audio/Nowhere"});
    Music().Play("Test");
    RunFor(1);
    // The load has failed by now but still counts as pending, because it is to be tried again
    // after loadRetryInterval.
    EXPECT_TRUE(Music().LoadIsPending());
    Music().Play("BossMusic");
    // This runs past the moment of the retry, which must neither interrupt the new piece nor make
    // a load pending again.
    RunFor(Musicbox::loadRetryInterval + 1);
    EXPECT_EQ(Playing(), "Boss ");
    EXPECT_FALSE(Music().LoadIsPending());
}

TEST_F(SoundManagerTest, ATrackIsLetGoOnceItHasLeftBothSourcesEvenTheFirstOfItsBundle)
{
    // The music's bundle is still on its way when the first track is asked for.
    Music().Play("BossMusic");
    ASSERT_TRUE(RunUntil([&] { return Playing() == "Boss "; }));
    Music().Play("IntroMusic");
    ASSERT_TRUE(RunUntil([&] { return Playing() == "Intro "; }));
    // The old track may be let go a frame after its name has left Playing(), so one more step is
    // taken before looking.
    Step();
    EXPECT_FALSE(IsHeld("Boss"));
    Music().Play("BattleMusic");
    ASSERT_TRUE(RunUntil([&] { return Playing() == "Battle "; }));
    Step();
    EXPECT_FALSE(IsHeld("Intro"));
    EXPECT_TRUE(IsHeld("Battle"));
}

// The library takes back nothing of a load on its way, so a track given up while it loads is let go when it arrives.
TEST_F(SoundManagerTest, ATrackGivenUpWhileItLoadsIsLetGoWhenItArrives)
{
    Music().Play("BossMusic");
    ASSERT_TRUE(Music().LoadIsPending());
    Music().Play("IntroMusic");
    // Asked for again while still loading, with the first request given up.
    Music().Play("BossMusic");
    ASSERT_TRUE(RunUntil([&] { return Playing() == "Boss "; }));
    Step();
    EXPECT_FALSE(IsHeld("Intro"));
    Music().Play("BattleMusic");
    ASSERT_TRUE(RunUntil([&] { return Playing() == "Battle "; }));
    Step();
    // "Boss" was asked for twice during its load. If both requests had taken a hold and only one
    // were given back, it would still be held here.
    EXPECT_FALSE(IsHeld("Boss"));
}

TEST_F(SoundManagerTest, SoundsOverlapAndReuseTheirSources)
{
    SoundManager& sounds = SoundManager::Instance();
    // The music's sources sit on the same object, so they are counted first and subtracted from
    // the total at the end.
    const size_t musicSources = sounds.GetComponents<AudioSource>().size();
    for (int round = 0; round < 3; ++round)
    {
        sounds.PlayClickReject();
        sounds.PlayClickReject();
        Step(2);
        EXPECT_EQ(Playing(), "Buzz Buzz ");
        // The first round cuts the sounds off, the later ones let them run out; either way the
        // sources must be free for the next round. Six plays in all add just two sources.
        if (round == 0)
            sounds.SfxPlayer().StopExistingSounds();
        else
            RunFor(0.5f);
        EXPECT_EQ(Playing(), "");
    }
    EXPECT_EQ(sounds.GetComponents<AudioSource>().size(), musicSources + 2);
}

TEST_F(SoundManagerTest, TheMixerPlaysMusicAndClicksAtTheStoredVolumesWithoutClipping)
{
    // SDL reads this variable when its audio is initialised, so it must be set before Open. The
    // dummy driver lets the test run without a sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Mixer::Open());
    const auto click = [] { SoundManager::Instance().PlayClickReject(); };
    const auto music = [] { Music().Resume(); };

    const float fullClick = RecordPeak(click);
    // The volume is changed through the stored preference, not through SetVolume, so this also
    // checks that the player follows the stored value.
    Preferences::SetFloat(Soundbox::volumePrefKey, 0.5f);
    SoundManager::Instance().SfxPlayer().StopExistingSounds();
    EXPECT_NEAR(RecordPeak(click) / fullClick, 0.5f, 0.05f);

    Music().Play("BossMusic");
    ASSERT_TRUE(RunUntil([] { return Playing().find("Boss") != std::string::npos; }));
    // Clicks go back to full volume, so that the mix with the music is at its loudest when tested
    // for clipping.
    SoundManager::Instance().SfxPlayer().SetVolume(1);
    const float together = RecordPeak([&] { music(), click(); });
    // Clipped samples would reach the end of the range, a share of about 1.
    EXPECT_LT(together, 0.99f);

    SoundManager::Instance().SfxPlayer().StopExistingSounds();
    Music().Stop();
    const float fullMusic = RecordPeak(music);
    Music().Stop();
    Music().SetVolume(0.25f);
    EXPECT_NEAR(RecordPeak(music) / fullMusic, 0.25f, 0.05f);
    // Both full peaks must be well above silence, or the ratios measured before would mean little.
    EXPECT_GT(std::min(fullClick, fullMusic), 0.15f);
}

} // namespace
} // namespace glimmets
