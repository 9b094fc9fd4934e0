// The base of controls that tell a tap from a finger that stays down. A hold swallows the click of its release.
#pragma once

#include "engine/widgets/touch/TouchReceiver.h"
#include "game/Prelude.h"

namespace glimmets
{

class UIPressAndHold : public Component, public TouchReceiver
{
public:
    static void Describe(Type<UIPressAndHold>& type);

    void OnPress(bool pressed) override;
    void OnClick() override;

    /// In square pixels: a longer move abandons the hold.
    float moveTolerance = 50;
    float pressTime = 0.18f;

protected:
    virtual void OnPressAndHold() {}
    virtual void OnNonHoldClick() {}
    void Update() override;

private:
    bool isPressed = false;
    bool clickCancelled = false;
    Vector2 pressPos;
    double pressedTime = 0;
};

} // namespace glimmets
