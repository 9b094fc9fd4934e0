// Small reactions to a click: open something, close something, make the click sound.
#pragma once

#include "engine/widgets/touch/TouchReceiver.h"
#include "game/Prelude.h"

#include <stack>

namespace glimmets
{

/// One close button for whatever closable objects are open: each click closes the newest.
class UICloseButton : public Component, public TouchReceiver
{
public:
    /// The one created last.
    static Handle<UICloseButton> Instance();

    Handle<SceneObject> Target() const { return targets.empty() ? nullptr : targets.top(); }
    void SetTarget(SceneObject& object);
    void Show(bool shown) { GetObject().SetActive(shown); }
    void OnClick() override;

private:
    void Awake() override;

    std::stack<Handle<SceneObject>> targets;
};

/// Hands its object to the close button whenever it is shown.
class UIClosable : public Component
{
    void OnEnable() override;
};

class UICloseOnClick : public Component, public TouchReceiver
{
public:
    void OnClick() override { GetObject().SetActive(false); }
};

class UIOpenButton : public Component, public TouchReceiver
{
public:
    static void Describe(Type<UIOpenButton>& type) { type.Field("target", &UIOpenButton::target); }
    void OnClick() override { target->SetActive(true); }

    Handle<SceneObject> target;
};

class UIBackButton : public Component
{
public:
    static void Describe(Type<UIBackButton>& type) { type.Method("PopMenu", &UIBackButton::PopMenu); }
    void PopMenu();
};

/// Leaves for the campaign map.
class UINewsCloseButton : public Component, public TouchReceiver
{
public:
    void OnClick() override;
};

class UIPlayClickOnRelease : public Component, public TouchReceiver
{
public:
    void OnPress(bool isPressed) override;
};

} // namespace glimmets
