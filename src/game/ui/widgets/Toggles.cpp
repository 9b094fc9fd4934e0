/*
 * Three separate components. UIToggleEnable turns two animation moments into event names in Awake,
 * listens for them and switches its target after the delay of the trigger concerned. The other two
 * act on sprites when called: one swaps between a pair, the other enables or flips the sprite on
 * its own object.
 */
#include "game/ui/widgets/Toggles.h"

#include "engine/core/Strings.h"
#include "game/foundation/EventManager.h"

namespace glimmets
{

REGISTER_TYPE(UIToggleEnable, Component);
REGISTER_TYPE(UIToggleSpriteState, Component);
REGISTER_TYPE(UIToggleSpriteVisibility, Component);

void UIToggleEnable::ToggleData::Describe(Type<ToggleData>& type)
{
    type.Field("delay", &ToggleData::delay);
    type.Field("animEvent", &ToggleData::animEvent);
    type.OptionalField("sender", &ToggleData::sender);
}

std::string UIToggleEnable::ToggleData::EventName() const
{
    // The sender's prefix narrows the name to one object; without a sender the bare event name is
    // used. The whole is in lower case, so whoever announces the moment must use the same form.
    return Strings::ToLower((sender ? SenderPrefix(*sender) : "") + GetAnimationEventName(animEvent));
}

void UIToggleEnable::Describe(Type<UIToggleEnable>& type)
{
    type.Field("enableTrigger", &UIToggleEnable::enableTrigger);
    type.Field("disableTrigger", &UIToggleEnable::disableTrigger);
    type.Field("targetObject", &UIToggleEnable::targetObject);
    // ToggleOn and ToggleOff pass these two names to Invoke as strings, so a renaming has to be
    // made in both places.
    type.Method("Show", &UIToggleEnable::Show);
    type.Method("Hide", &UIToggleEnable::Hide);
}

void UIToggleEnable::Awake()
{
    onName = enableTrigger.EventName();
    offName = disableTrigger.EventName();
    EventManager::RegisterToEvent(onName, {this, &UIToggleEnable::ToggleOn});
    EventManager::RegisterToEvent(offName, {this, &UIToggleEnable::ToggleOff});
}

void UIToggleEnable::OnDestroy()
{
    EventManager::UnregisterFromEvent(onName, {this, &UIToggleEnable::ToggleOn});
    EventManager::UnregisterFromEvent(offName, {this, &UIToggleEnable::ToggleOff});
}

void UIToggleSpriteState::Describe(Type<UIToggleSpriteState>& type)
{
    type.Field("defaultSpriteState", &UIToggleSpriteState::defaultSpriteState);
    type.Field("secondSpriteState", &UIToggleSpriteState::secondSpriteState);
}

void UIToggleSpriteState::ToggleSprite(bool showActiveState)
{
    // Both sprites must be set. Awake calls this with false, so the default one shows first.
    defaultSpriteState->GetObject().SetActive(!showActiveState);
    secondSpriteState->GetObject().SetActive(showActiveState);
}

void UIToggleSpriteVisibility::Describe(Type<UIToggleSpriteVisibility>& type)
{
    type.Method("ToggleVisibilityfunc", &UIToggleSpriteVisibility::ToggleVisibilityfunc);
    type.Method("ForceVisibility", &UIToggleSpriteVisibility::ForceVisibility);
}

// `visibility` counts only when forced. Without a sprite on the object nothing happens.
void UIToggleSpriteVisibility::SetVisibility(bool forced, bool visibility)
{
    if (const auto sprite = GetComponent<SpriteWidget>())
        sprite->SetEnabled(forced ? visibility : !sprite->Enabled());
}

} // namespace glimmets
