// The feel of a button, apart from what it does: it squashes under the finger, springs back, and turns grey while
// its touch area or its button is disabled. It runs on real time, so it works in a paused game.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/touch/TouchReceiver.h"

namespace engine
{

class ButtonLook : public Component, public TouchReceiver
{
public:
    static void Describe(Type<ButtonLook>& type);

    void OnPress(bool isPressed) override { pressed = isPressed; }
    void OnDragStart() override { pressed = false; }

    /// How much smaller it gets, as a part of its size.
    float squash = 0.08f;
    /// Replaces the object's sprite while it is disabled; empty keeps the sprite.
    std::string disabledSprite;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool LooksEnabled() const;
    void UpdateSprite();
    void ShowSquash(float value);

    bool pressed = false;
    float amount = 0;
    float speed = 0;
    Vector3 restingScale;
    std::optional<std::string> enabledSprite;
};

} // namespace engine
