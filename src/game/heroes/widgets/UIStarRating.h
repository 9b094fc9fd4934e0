// Five stars that show a rating at once, or light up one after the other with an effect that grows with the rating.
// The waits between them run on while the stars are hidden.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class UIStar : public Component
{
public:
    enum class eStarState
    {
        ON,
        OFF,
        ASPIRATIONAL,
        UNINITIALIZED
    };

    static void Describe(Type<UIStar>& type);

    eStarState State() const { return currentState; }
    void SetState(eStarState state);
    void SelectFXLevel(int starRating);
    void PlayAnimationOn();

private:
    /// For its clip to call.
    void LightUp() { SetState(eStarState::ON); }

    Handle<SceneObject> onState, offState, aspirationalState;
    Handle<SceneObject> fxSpawnerL0, fxSpawnerL1, fxSpawnerL2, fxSpawnerCurrent;
    eStarState currentState = eStarState::UNINITIALIZED;
};

class UIStarRating : public Component
{
public:
    static void Describe(Type<UIStarRating>& type);

    void BuildStarList();
    void SetStarRating(int starRating);
    void SetStarRatingAnimated(int starRating);
    /// Also hints at the next star, unless that is the last.
    void SetStarRatingAspirational(int starRating);
    const std::vector<Handle<UIStar>>& Stars() const { return starList; }

private:
    void Update() override;

    Handle<UIStar> starPrefab;
    Handle<Transform> starContainer;
    /// The wait before each star, counted from the one before.
    std::vector<float> starRatingAnimDelay{0.2f, 0.467f, 0.667f, 0.767f, 0.833f, 1};
    std::vector<Handle<UIStar>> starList;
    int maxStarIndex = -1;
    int nextStarToAnimIndex = 0;
    float timeUntilNextAnimationStart = 0;
    /// The moment up to which the wait has been counted down.
    double countedUntil = 0;
};

} // namespace glimmets
