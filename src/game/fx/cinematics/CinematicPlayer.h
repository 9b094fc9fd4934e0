#pragma once

#include "game/foundation/SingletonBehavior.h"
#include "game/fx/cinematics/CinematicSequence.h"

namespace glimmets
{

// Plays one cinematic at a time, far above the arena. The menus are hidden and the sound is stopped from the moment
// a sequence is loaded until it has faded out.
class CinematicPlayer : public SpawningSingletonBehavior<CinematicPlayer>
{
public:
    static constexpr Vector3 worldPosition{0, 100, 0};

    // Asking for the instance is all that it takes.
    void Initialize() {}
    void Update() override;

    bool IsPlaying() const;
    void PreloadSequence(const std::string& path);
    void PlaySequence(const std::string& path, bool skippable, Callback done);
    void OnCinematicEndEvent();
    void TrySkip();

protected:
    void AwakeDerived() override { KeepAcrossScenes(GetObject()); }
    void OnEnableDerived() override { GetTransform().SetPosition(worldPosition); }

private:
    static void ShowGameUI(bool enable);

    void LoadSequence(const std::string& path);
    void UnloadSequence();
    void FadeOut();
    void OnSequenceEnded();

    Handle<CinematicSequence> loadedSequence;
    std::optional<std::string> loadedSequencePath;
    Callback onDone;
    bool isFadingOut = false;
    bool isSkippable = false;
};

} // namespace glimmets
