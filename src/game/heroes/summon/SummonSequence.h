// A new hero's arrival on the portal stage, and the choice that ends it.
#pragma once

#include "game/heroes/summon/MachineSequence.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class SummonCompletePopup : public Component
{
public:
    enum class Request
    {
        None,
        Inspect,
        Exit
    };

    static void Describe(Type<SummonCompletePopup>& type);

    void ShowHero(const std::string& heroTag) const;
    Request RequestedOption() const { return requestedOption; }
    void OnBackPressed() { requestedOption = Request::Exit; }
    void OnInspectPressed() { requestedOption = Request::Inspect; }

private:
    void OnEnable() override { requestedOption = Request::None; }

    Handle<Label> heroName;
    Request requestedOption = Request::None;
};

class SummonSequence : public MachineSequence
{
public:
    using OnDone = Delegate<void(SummonCompletePopup::Request)>;

    static void Describe(Type<SummonSequence>& type);

    /// Loads the machine and the hero ahead of time. It does nothing while an earlier call is at work.
    void PreloadAssets(const std::string& heroTag);
    void FlushPreloadedAssets();
    void PlaySequence(const std::string& unlockedHeroTag, OnDone onDone);

private:
    Routine Preload(std::string heroTag);
    Routine ExecuteSequence(std::string heroTag, OnDone onDone);
    Routine RevealNewHero(std::string heroTag);
    void OnBackKey();

    float beforeShowHero = 1, timerBeforeCompletedPopup = 2;
    Handle<SceneObject> originalBase;
    Handle<SummonCompletePopup> summonCompletePrefab;
    Handle<SummonCompletePopup> summonCompletePopup;
    RunningRoutine preloader;
    /// Whom everything is loaded for; empty until then.
    std::string preloadedHero;
};

} // namespace glimmets
