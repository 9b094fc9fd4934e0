// A label that counts down the turns until a villain attacks, and plays its tweens at every change.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/actors/core/Actor.h"

namespace engine
{
class Tweener;
}

namespace glimmets
{

class UIAttackCounter : public Component
{
public:
    static constexpr int ATTACK_VALUE = -1;
    static constexpr int READY_VALUE = 0;

    static void Describe(Type<UIAttackCounter>& type);

    void AssignActor(const Handle<Actor>& villain);
    void SetValue(int newValue, bool doTweening);
    void Show(bool shouldShow) { GetObject().SetActive(shouldShow); }
    bool IsTweening() const { return isTweening; }

    void Awake() override;
    void OnDisable() override { isTweening = false; }
    void OnDestroy() override { StopListening(); }

private:
    void OnTurnCounterChange(int newValue) { SetValue(newValue, true); }
    void StopListening();
    void SetLabelValue(int newValue);
    Routine DoTweening(int newValue);

    Handle<Label> counterLabel;
    // Those of the counter and its children, inactive ones too, as they were when it was made.
    std::vector<Handle<Tweener>> tweens;
    Handle<Actor> actor;
    bool isTweening = false;
};

} // namespace glimmets
