/*
 * Plays the tracks of one music group in turn on two audio sources that swap roles. A track id
 * moves from the playlist to pendingAssetLoad, is requested from the asset library, and arrives in
 * OnAssetLoaded, which puts its clip on deck. Next drops the old track, swaps the sources, starts
 * the new one and loads its successor. The maps of clips, ids and references must change together,
 * since they decide what can be reused and how much is given back. Update drives retries and the
 * move to the next track.
 */
#include "game/fx/audio/Musicbox.h"

#include "engine/io/Preferences.h"
#include "game/assets/VAMAPI.h"
#include "game/data/EngineDatabaseItem.h"

namespace glimmets
{

namespace
{

// Linear is 0, so asking for it would be true for every mode; only the other flags can be tested
// this way.
bool Has(PlayMode mode, PlayMode flag)
{
    return (mode & flag) == flag;
}

// Answers whether a running timer has just run out.
bool CountDown(float& timer, float seconds)
{
    // A timer at 0 is switched off, so running out is reported once: 0.01 left minus 0.02 stops at
    // 0 and answers true, and the next call answers false.
    if (timer <= 0)
        return false;
    timer = std::max(0.0f, timer - seconds);
    return timer == 0;
}

} // namespace

void Musicbox::Awake()
{
    nowPlayingSource = GetObject().AddComponent<AudioSource>();
    onDeckSource = GetObject().AddComponent<AudioSource>();
    SetVolume(Volume());
}

void Musicbox::OnDestroy()
{
    if (!VAMAPI::IsReady())
        return;
    for (const auto& [clip, assetId] : assetsToIds)
        Release(assetId);
    if (LoadIsPending())
        VAMAPI::UnloadAsset(pendingAssetLoad);
}

// Music goes on while the game is slowed or paused, so its timers run on real time.
void Musicbox::Update()
{
    HandleRetry(Time::UnscaledDeltaTime());
    HandleAutoplay(Time::UnscaledDeltaTime());
}

float Musicbox::Volume() const
{
    return Preferences::GetFloat(volumePrefKey, 1);
}

void Musicbox::SetVolume(float volume)
{
    Preferences::SetFloat(volumePrefKey, volume);
    nowPlayingSource->SetVolume(volume);
    onDeckSource->SetVolume(volume);
}

bool Musicbox::IsMusicGroupNew(const std::string& musicGroupId) const
{
    return !currentMusicGroup || currentMusicGroup->id != musicGroupId;
}

void Musicbox::Play(const std::string& musicGroupId, PlayMode playbackSettings)
{
    // Asked before Prepare, which makes the group current and would hide the change.
    const bool isNew = IsMusicGroupNew(musicGroupId);
    Prepare(musicGroupId, playbackSettings);
    if (isNew)
        Next();
}

void Musicbox::Prepare(const std::string& musicGroupId, PlayMode playbackSettings)
{
    // A new mode for the same group rebuilds only what comes next; the playing track goes on.
    if (IsMusicGroupNew(musicGroupId) || playbackSettings != currentPlaybackSettings)
        RebuildPlaylist(musicGroupId, playbackSettings);
}

void Musicbox::Next()
{
    // With the next track still loading, the wish is only noted, and OnAssetLoaded calls Next
    // again. Otherwise an old wish is cleared here.
    playOnLoad = LoadIsPending();
    if (playOnLoad)
        return;
    if (nowPlayingSource->Clip())
    {
        nowPlayingSource->Stop();
        // Done before the swap, so that the source that goes on deck is empty.
        UnloadTrack(*nowPlayingSource);
    }
    std::swap(nowPlayingSource, onDeckSource);
    nowPlayingSource->Play();
    trackTimer = nowPlayingSource->Clip()->Length();
    LoadDeck();
}

void Musicbox::Stop()
{
    // The clip stays on the source for Resume, and a timer of 0 keeps autoplay from moving on.
    nowPlayingSource->Stop();
    trackTimer = 0;
}

void Musicbox::Resume()
{
    if (!nowPlayingSource->Clip())
        return;
    nowPlayingSource->Stop();
    nowPlayingSource->Play();
    trackTimer = nowPlayingSource->Clip()->Length();
}

MusicGroup Musicbox::FetchMusicGroupById(const std::string& musicGroupId)
{
    return EngineDatabaseItem<MusicLibrary>::GetData()->GetGroup(musicGroupId);
}

std::vector<std::string> Musicbox::BuildRequestFromMusicGroup(const MusicGroup& group, PlayMode mode)
{
    // The whole mode decides, not its bits: looping with shuffling keeps the authored order.
    if (mode == PlayMode::Linear)
        return {group.SelectRandomTrack()};
    if (mode == PlayMode::Shuffle)
        return group.GetShuffledPlaylist();
    if (mode == PlayMode::SingleTrack)
        return {group.SelectFirstTrack()};
    return group.GetPlaylist();
}

void Musicbox::RebuildPlaylist(const std::string& musicGroupId, PlayMode playbackSettings)
{
    isLooping = Has(playbackSettings, PlayMode::Loop);
    MusicGroup group = IsMusicGroupNew(musicGroupId) ? FetchMusicGroupById(musicGroupId) : *currentMusicGroup;
    const std::vector<std::string> tracks = BuildRequestFromMusicGroup(group, playbackSettings);

    // The id of the track that is due next, loaded or still loading, or empty if there is none.
    // When the new list starts with the same track, it is kept instead of being loaded again.
    const std::string onDeck = OnDeckIsReady() ? assetsToIds.at(onDeckSource->Clip()) : pendingAssetLoad;
    ClearPlaylist(tracks.empty() || onDeck != tracks.front());
    playlist.assign(tracks.begin(), tracks.end());
    currentMusicGroup = std::move(group);
    currentPlaybackSettings = playbackSettings;
    // What is still on deck or loading here is the first track of the new list, so it is taken off
    // the front. With looping, a, b becomes b, a. An empty list has already cleared the deck, so
    // nothing is taken from it.
    if (LoadIsPending() || OnDeckIsReady())
        TakeFromPlaylist();
    else
        LoadDeck();
}

void Musicbox::ClearPlaylist(bool unloadOnDeck)
{
    playlist.clear();
    if (!unloadOnDeck)
        return;
    if (LoadIsPending())
        DropPendingLoad();
    else if (OnDeckIsReady())
        UnloadTrack(*onDeckSource);
}

void Musicbox::DropPendingLoad()
{
    // Resetting the timer also calls off the retry, which would otherwise request an empty id.
    const std::string assetId = std::exchange(pendingAssetLoad, {});
    // A load that failed and waits for its retry holds nothing.
    if (std::exchange(retryTimer, 0) > 0)
        return;
    droppedLoads[assetId].push_back(pendingReferences);
}

void Musicbox::GiveBackDroppedLoad(const std::string& assetId, bool loaded)
{
    const auto dropped = droppedLoads.find(assetId);
    if (dropped == droppedLoads.end())
        return;
    // The oldest entry goes first: if two dropped loads of an asset took 2 and 1 references, the
    // first arrival gives back 2 and the second 1.
    const int references = dropped->second.front();
    dropped->second.pop_front();
    // An entry must not stay behind empty, as its presence alone tells OnAssetLoaded that a
    // dropped load is still on its way.
    if (dropped->second.empty())
        droppedLoads.erase(dropped);
    // A failed load leaves nothing loaded to let go of.
    for (int reference = 0; loaded && reference < references; ++reference)
        VAMAPI::UnloadAsset(assetId);
}

std::string Musicbox::TakeFromPlaylist()
{
    std::string assetId = std::move(playlist.front());
    playlist.pop_front();
    if (isLooping)
        playlist.push_back(assetId);
    return assetId;
}

void Musicbox::LoadDeck()
{
    // An empty deck with nothing loading is what lets HandleAutoplay end the music.
    if (playlist.empty())
        return onDeckSource->SetClip(nullptr);
    const std::string assetId = TakeFromPlaylist();
    // The track is still on the playing source, as in a looping group of one track. Its clip is
    // shared, and no further references are taken.
    if (const auto loaded = loadedAssets.find(assetId); loaded != loadedAssets.end())
        return onDeckSource->SetClip(loaded->second);
    pendingAssetLoad = assetId;
    RequestPendingAsset();
}

void Musicbox::RequestPendingAsset()
{
    // A copy, as the load may complete, and clear the pending id, inside the call.
    const std::string assetId = pendingAssetLoad;
    // Set before the load is asked for, since OnAssetLoaded may run inside that call and stores
    // this count.
    pendingReferences = VAMAPI::ReferencesTakenByLoad(assetId);
    VAMAPI::LoadAsset(assetId, {this, &Musicbox::OnAssetLoaded});
}

void Musicbox::OnAssetLoaded(const std::string& assetId, const std::string& error)
{
    const Handle<AudioClip> clip = error.empty() ? VAMAPI::GetAsset<AudioClip>(assetId) : nullptr;
    // The loads of one asset all arrive together: a failure is put to the given-up loads first, so that none stays
    // waiting, and a success to the load still wanted.
    if (assetId != pendingAssetLoad || (!clip && droppedLoads.contains(assetId)))
        return GiveBackDroppedLoad(assetId, clip != nullptr);
    if (!clip)
    {
        // The pending id is kept, so the load still counts as pending and the retry asks for the
        // same track.
        retryTimer = loadRetryInterval;
        return;
    }
    onDeckSource->SetClip(clip);
    loadedAssets[assetId] = clip;
    assetsToIds[clip] = assetId;
    referencesHeld[assetId] = pendingReferences;
    // Cleared before Next, which would otherwise see a pending load and go on waiting.
    pendingAssetLoad.clear();
    if (playOnLoad)
        Next();
}

void Musicbox::UnloadTrack(AudioSource& source)
{
    const Handle<AudioClip> clip = source.Clip();
    // Compared before the clip is taken off, as afterwards the two sources would differ.
    const bool isOnBoth = nowPlayingSource->Clip() == onDeckSource->Clip();
    source.SetClip(nullptr);
    if (isOnBoth)
        return;
    const std::string assetId = assetsToIds.at(clip);
    assetsToIds.erase(clip);
    loadedAssets.erase(assetId);
    // Release reads the count in referencesHeld, so that entry is erased last.
    Release(assetId);
    referencesHeld.erase(assetId);
}

// The first track of the music's bundle takes two references, which must both go back for the track to be let go.
void Musicbox::Release(const std::string& assetId) const
{
    const auto held = referencesHeld.find(assetId);
    for (int reference = 0; held != referencesHeld.end() && reference < held->second; ++reference)
        VAMAPI::UnloadAsset(assetId);
}

void Musicbox::HandleRetry(float seconds)
{
    if (CountDown(retryTimer, seconds))
        RequestPendingAsset();
}

void Musicbox::HandleAutoplay(float seconds)
{
    if (!CountDown(trackTimer, seconds))
        return;
    if (OnDeckIsReady())
        return Next();
    Stop();
    // The next track is late, so the current one starts over, and the new one cuts in as soon as
    // it arrives. With no load pending, the music stays stopped.
    if (LoadIsPending())
    {
        Resume();
        playOnLoad = true;
    }
}

} // namespace glimmets
