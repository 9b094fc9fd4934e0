// Runs its callbacks when clicked. It says nothing of how a button looks; see ButtonLook.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/CallbackList.h"
#include "engine/widgets/touch/TouchReceiver.h"

namespace engine
{

class Button : public Component, public TouchReceiver
{
public:
    static void Describe(Type<Button>& type);

    /// The component and its touch area are both enabled.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    void OnClick() override;

    CallbackList onClick;
};

} // namespace engine
