// Counts how often the launched hero strikes enemies, and shows the count with a flourish that grows with it.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Animator;
class Label;
} // namespace engine

namespace glimmets
{

class Actor;
struct ActorEvent;

class HitComboCounter : public Component
{
public:
    static void Describe(Type<HitComboCounter>& type);

    void AddHit(const Actor& sourceActor);
    // Hiding also starts the count over.
    void Show(bool show);
    static bool IsSpecial(const Actor& actor);

private:
    static constexpr auto stateID_Active = "Active";
    static constexpr auto stateID_Special = "Special";
    static constexpr auto stateID_Small = "Small";
    static constexpr auto stateID_Medium = "Medium";
    static constexpr auto stateID_Large = "Large";

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const ActorEvent& event);
    void OnPostLaunch() { Show(false); }

    Handle<Animator> animator;
    Handle<Label> counterText;
    int hitAccumulator = 0;
};

} // namespace glimmets
