/*
 * Loads a sequence inactive, switches it on to play it, and on an end event or a permitted skip
 * fades it out, destroys it and calls the caller back. Preloading is optional, since playing loads
 * the path if it is not the loaded one. The sequence and its path are set and cleared together,
 * and isFadingOut keeps a second fade from starting.
 */
#include "game/fx/cinematics/CinematicPlayer.h"

#include "game/actors/model/PivotPoint.h"
#include "game/assets/VAMAPI.h"
#include "game/fx/audio/SoundManager.h"
#include "game/ui/input/TarnwickInput.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

bool CinematicPlayer::IsPlaying() const
{
    return loadedSequence && loadedSequence->GetObject().ActiveSelf() && !isFadingOut;
}

void CinematicPlayer::PreloadSequence(const std::string& path)
{
    if (path == loadedSequencePath)
        return;
    const bool wasInBattle = PivotPoint::UseBattleRotations();
    PivotPoint::SetUseBattleRotations(false);
    LoadSequence(path);
    PivotPoint::SetUseBattleRotations(wasInBattle);
}

void CinematicPlayer::PlaySequence(const std::string& path, bool skippable, Callback done)
{
    onDone = std::move(done);
    isSkippable = skippable;
    isFadingOut = false;
    PreloadSequence(path);
    loadedSequence->GetObject().SetActive(true);
}

void CinematicPlayer::OnCinematicEndEvent()
{
    if (IsPlaying())
        FadeOut();
}

void CinematicPlayer::TrySkip()
{
    if (isSkippable && IsPlaying())
        FadeOut();
}

void CinematicPlayer::Update()
{
    if (TarnwickInput::JustPressed(0))
        TrySkip();
}

void CinematicPlayer::LoadSequence(const std::string& path)
{
    // The old sequence goes first, so a failed load leaves nothing loaded.
    UnloadSequence();
    ShowGameUI(false);
    const auto prefab = VAMAPI::GetAsset<SceneObject>(path);
    if (!prefab || !prefab->GetComponent<CinematicSequence>())
    {
        ShowGameUI(true);
        throw NullReferenceError(fmt::format("{} is not a loaded template with a CinematicSequence", path));
    }
    loadedSequence = Instantiate(prefab, GetTransform())->GetComponent<CinematicSequence>();
    loadedSequencePath = path;
    loadedSequence->GetObject().SetActive(false);
}

void CinematicPlayer::UnloadSequence()
{
    if (loadedSequence)
    {
        loadedSequence->GetObject().SetActive(false);
        Destroy(loadedSequence->GetObject());
    }
    loadedSequence = nullptr;
    // If the path were kept, the next request for it would return early with no sequence to play.
    loadedSequencePath.reset();
}

void CinematicPlayer::FadeOut()
{
    // Set before the call, because a sequence without a fader ends at once, inside FadeOut.
    isFadingOut = true;
    loadedSequence->FadeOut({this, &CinematicPlayer::OnSequenceEnded});
}

void CinematicPlayer::OnSequenceEnded()
{
    UnloadSequence();
    ShowGameUI(true);
    // This comes last and empties the member first, so the callback can play another sequence with
    // a callback of its own.
    std::exchange(onDone, nullptr)();
}

void CinematicPlayer::ShowGameUI(bool enable)
{
    if (MenuManager::Exists())
        MenuManager::Instance().GetObject().SetActive(enable);
    // Showing the menus again does not restart the sound.
    if (enable)
        return;
    SoundManager::Instance().MusicPlayer().Stop();
    SoundManager::Instance().SfxPlayer().StopExistingSounds();
}

} // namespace glimmets
