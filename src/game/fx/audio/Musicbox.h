#pragma once

#include "engine/audio/AudioSource.h"
#include "game/fx/audio/MusicLibrary.h"

namespace glimmets
{

enum class PlayMode
{
    Linear = 0,
    Loop = 1,
    Shuffle = 2,
    SingleTrack = 4
};
ENUM_FLAGS(PlayMode)

// Plays one music group at a time. While one source plays, the next track is loaded onto the other, "on deck"; a track
// is released as soon as it is on neither.
class Musicbox : public Component
{
public:
    static constexpr auto volumePrefKey = "volumeMusic";
    static constexpr float loadRetryInterval = 30;
    static constexpr PlayMode defaultPlayMode = PlayMode::Loop | PlayMode::Shuffle;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    float Volume() const;
    void SetVolume(float volume);

    // Asking for the group that is already playing never interrupts it.
    void Play(const std::string& musicGroupId, PlayMode playbackSettings = defaultPlayMode);
    void Prepare(const std::string& musicGroupId, PlayMode playbackSettings);
    // Goes on to the track on deck, as soon as that is loaded.
    void Next();
    void Stop();
    // Plays the current track from its start.
    void Resume();
    void Pause() { nowPlayingSource->Pause(); }

    bool OnDeckIsReady() const { return onDeckSource->Clip() != nullptr; }
    bool LoadIsPending() const { return !pendingAssetLoad.empty(); }
    bool IsMusicGroupNew(const std::string& musicGroupId) const;

private:
    static MusicGroup FetchMusicGroupById(const std::string& musicGroupId);
    static std::vector<std::string> BuildRequestFromMusicGroup(const MusicGroup& group, PlayMode mode);

    void RebuildPlaylist(const std::string& musicGroupId, PlayMode playbackSettings);
    void ClearPlaylist(bool unloadOnDeck);
    void DropPendingLoad();
    void GiveBackDroppedLoad(const std::string& assetId, bool loaded);
    std::string TakeFromPlaylist();
    void LoadDeck();
    void RequestPendingAsset();
    void OnAssetLoaded(const std::string& assetId, const std::string& error);
    // Takes the clip off a source, and releases it unless the other source holds it too.
    void UnloadTrack(AudioSource& source);
    void Release(const std::string& assetId) const;
    void HandleRetry(float seconds);
    void HandleAutoplay(float seconds);

    Handle<AudioSource> nowPlayingSource;
    Handle<AudioSource> onDeckSource;
    bool isLooping = false;
    std::deque<std::string> playlist;
    // Seconds left of the current track; 0 when nothing is to follow by itself.
    float trackTimer = 0;
    std::optional<MusicGroup> currentMusicGroup;
    PlayMode currentPlaybackSettings = defaultPlayMode;
    std::string pendingAssetLoad;
    std::map<Handle<AudioClip>, std::string> assetsToIds;
    std::map<std::string, Handle<AudioClip>> loadedAssets;
    // The references that the load of each loaded track took, and of the pending one.
    std::map<std::string, int> referencesHeld;
    int pendingReferences = 0;
    // The references of loads that were given up while still on their way, by asset id, in the order they were asked
    // for. The library only lets go of what it has finished loading, so each goes back when its load arrives.
    std::map<std::string, std::deque<int>> droppedLoads;
    bool playOnLoad = false;
    float retryTimer = 0;
};

} // namespace glimmets
