// The celebration of a new star or an evolution, laid over the hero detail screen. Three routines run side by side: the
// widgets, the hero's animation and the stage's effects. A touch runs them all again without their waits.
#pragma once

#include "game/foundation/SingletonBehavior.h"
#include "game/fx/animation/AnimStateID.h"
#include "game/heroes/detail/stats/StatIncrease.h"

namespace engine
{
class Animator;
class Label;
class TextureWidget;
} // namespace engine

namespace glimmets
{

class ActorData;
class HeroDetailMenu;
class LeveledAbilityAttributeSet;
class UIColorWidgetCollection;

class HeroUpgradeSequence : public SingletonBehavior<HeroUpgradeSequence>
{
public:
    enum class Mode
    {
        StarUp,
        EvoUp
    };
    enum class HeroAnimationRequestType
    {
        Idle,
        StarUp,
        EvoUp,
        EvoUpTransition
    };

    struct Context
    {
        Mode mode = Mode::StarUp;
        const ActorData* actorData = nullptr;
        Handle<HeroDetailMenu> MainMenu;
        StatIncrease::List StatIncreases;
        /// Before the star-up.
        int NumStars = 0;
        int NewEvoLevel = 0;
        const LeveledAbilityAttributeSet* NewEvoUnlockedSkill = nullptr;
    };

    static void Describe(Type<HeroUpgradeSequence>& type);

    /// EvoUp for the evolved model that is loaded in mid-presentation.
    static AnimStateID GetInitialEvoableAnimState(AnimStateID defaultState);
    /// EvoUp once the evolution's animation should begin in its loop.
    static AnimStateID GetSequenceEvoableAnimState(AnimStateID defaultState);

    void Play(Context value);
    void OnSkipRequested();
    void OnBackButtonPressed() { backButtonPressed = true; }
    /// The back key skips, and then closes.
    void OnNavigationBack() { canRefreshStats ? OnBackButtonPressed() : OnSkipRequested(); }

    /// The hero's animation states read this every frame.
    HeroAnimationRequestType HeroAnimationRequest() const { return animationRequest; }
    bool CanRefreshStats() const { return canRefreshStats; }
    bool IsDone() const { return isDone; }

private:
    static constexpr const char* activeParamName = "Active";
    static constexpr const char* upgradeParamTriggerName = "UpgradeEvent";
    static constexpr const char* zoomInternalParamName = "#IsZoomedIn";
    static constexpr const char* statsCountParamName = "StatReveal";
    static constexpr const char* upgradeTriggerName = "Upgrade";

    struct EffectData
    {
        static void Describe(Type<EffectData>& type);

        float Delay = 0;
        std::string HeroEffectID;
        bool SkipInImmediateMode = false;
    };

    struct StatUI
    {
        static void Describe(Type<StatUI>& type);

        Handle<Label> Name, Modifier;
        Handle<StatCountUpAnimator> CountUpAnimator;
    };

    void Update() override;
    void OnDestroyDerived() override;
    void DrawEvolution();
    void StartAllSequences(bool withoutWaits);
    /// No wait at all after a skip.
    Routine Pause(float seconds) const;
    Routine UISequence();
    Routine RevealUpgrade();
    Routine RevealStats();
    Routine Leave();
    Routine CharacterSequence();
    Routine EffectSequence();

    Handle<Animator> zoomAnimator;
    Handle<SceneObject> backButtonRoot;
    Handle<UIColorWidgetCollection> colorCollection;
    std::vector<EffectData> effects;
    float timerBeforeJumping = 0, timerToEvoSwap = 0, timerBeforeActorIdle = 0, timerBeforeStarFX = 0,
          timerAfterStarFX = 0;
    float timerToEvoHeader = 0, timerToStatAndAbility = 0;
    float initialWaitDuration = 0, countingUpDuration = 0, entireStatDuration = 0, timerShowBackButton = 0;
    Handle<SceneObject> starsGroup, evoGroup;
    Handle<Animator> starsAnimator, evoLevelAnimator, unlockAbilityAnimator, statsAnimator;
    Handle<Label> fromLevelText, toLevelText, abilityName;
    Handle<TextureWidget> abilityIcon;
    std::vector<StatUI> stats;

    Context context;
    HeroAnimationRequestType animationRequest = HeroAnimationRequestType::Idle;
    float timerBeforeSkipAccepted = 0.2f;
    bool immediate = false;
    bool skipRequested = false;
    bool switcherooHappened = false;
    bool backButtonPressed = false;
    bool canRefreshStats = false;
    bool isDone = false;
};

} // namespace glimmets
