// On or off at a click. Toggles of one group under one parent are radio buttons, which also makes them tabs.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/CallbackList.h"
#include "engine/widgets/touch/TouchReceiver.h"

namespace engine
{

class Toggle : public Component, public TouchReceiver
{
public:
    static void Describe(Type<Toggle>& type);
    /// The toggle whose `onChange` is running.
    static Handle<Toggle> Current();

    bool Value() const { return value; }
    /// Runs `onChange` if the value differs, after that of the toggle it switches off.
    void SetValue(bool on);
    void OnClick() override;

    /// 0 stands alone.
    int group = 0;
    /// Objects that are active only while it is on, and only while it is off.
    Handle<SceneObject> onLook;
    Handle<SceneObject> offLook;
    Handle<SceneObject> page;
    CallbackList onChange;

protected:
    void OnEnable() override { Show(); }

private:
    void SwitchOthersOff();
    void Show();

    bool value = false;
};

} // namespace engine
