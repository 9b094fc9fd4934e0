// The HUD's element wheel. It shows the selected hero's element, and stirs while that hero aims at someone it beats.
#pragma once

#include "game/actors/core/Actor.h"

namespace glimmets
{

class UIElementWheel : public Component
{
public:
    static void Describe(Type<UIElementWheel>& type);

    void ShowWheel() { SetElement({}); }
    // Anything but an element's name shows the neutral wheel.
    void SetElement(const std::string& element);
    void AnimateElementBonusAlert(const Handle<Actor>& attackingActor);
    void ShowWheelInfo();

private:
    Handle<SceneObject> IconOf(const std::string& element) const;
    void ActivateAlertAnimation(bool enable);

    Handle<SceneObject> wheel, magic, tech, earth, water, fire;
    Handle<SceneObject> label;
    Handle<SceneObject> iconToDisplay;
    bool isAnimating = false;
};

// A note that goes away when it is tapped.
class UIElementWheelInfo : public Component
{
public:
    static void Describe(Type<UIElementWheelInfo>& type);

    void OnClick() { Show(false); }
    void Show(bool show) { GetObject().SetActive(show); }
};

// A button that opens the element chart.
class UIBattleElementWheel : public Component
{
public:
    static void Describe(Type<UIBattleElementWheel>& type);

    void OnClick();
};

} // namespace glimmets
