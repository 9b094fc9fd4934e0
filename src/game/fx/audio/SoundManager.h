#pragma once

#include "game/foundation/SingletonBehavior.h"
#include "game/fx/audio/Musicbox.h"
#include "game/fx/audio/Soundbox.h"

namespace glimmets
{

// The one place where the game plays audio. It is placed in the first scene and outlasts it.
class SoundManager : public SingletonBehavior<SoundManager>
{
public:
    static void Describe(Type<SoundManager>& type);

    Musicbox& MusicPlayer() const { return *musicPlayer; }
    Soundbox& SfxPlayer() const { return *sfxPlayer; }

    void PlayClick() { sfxPlayer->Play(clickSoundGroup); }
    // For a press that is refused.
    void PlayClickReject() { sfxPlayer->Play(clickRejectSoundGroup); }

protected:
    void AwakeDerived() override;

private:
    Handle<SoundGroup> clickSoundGroup;
    Handle<SoundGroup> clickRejectSoundGroup;
    Handle<AudioListener> audioListener;
    Handle<Musicbox> musicPlayer;
    Handle<Soundbox> sfxPlayer;
};

// The volume of all sound together.
class Settings
{
public:
    // Applies the stored volume.
    static void Init();
    static void SetGlobalVolume(float volume);
    static float GetGlobalVolume() { return AudioListener::Volume(); }

private:
    static constexpr auto volumePrefKey = "volume";
};

} // namespace glimmets
