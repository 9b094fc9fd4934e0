// Small switches for an object or its sprites.
#pragma once

#include "engine/widgets/SpriteWidget.h"
#include "game/Prelude.h"
#include "game/fx/animation/AnimationEventData.h"

namespace glimmets
{

/// Shows and hides its target when moments of an animation are announced.
class UIToggleEnable : public Component
{
public:
    struct ToggleData
    {
        static void Describe(Type<ToggleData>& type);
        std::string EventName() const;

        float delay = 0;
        EAnimationEvent animEvent = EAnimationEvent::NOT_AN_EVENT;
        /// When set, only this object's moment counts.
        Handle<SceneObject> sender;
    };

    static void Describe(Type<UIToggleEnable>& type);

    void Show() { targetObject->SetActive(true); }
    void Hide() { targetObject->SetActive(false); }

    ToggleData enableTrigger;
    ToggleData disableTrigger;
    Handle<SceneObject> targetObject;

private:
    void Awake() override;
    void OnDestroy() override;
    void ToggleOn() { Invoke("Show", enableTrigger.delay); }
    void ToggleOff() { Invoke("Hide", disableTrigger.delay); }

    // As registered: a sender may be gone by the time this object is.
    std::string onName;
    std::string offName;
};

class UIToggleSpriteState : public Component
{
public:
    static void Describe(Type<UIToggleSpriteState>& type);

    void ToggleSprite(bool showActiveState);

private:
    void Awake() override { ToggleSprite(false); }

    Handle<SpriteWidget> defaultSpriteState;
    Handle<SpriteWidget> secondSpriteState;
};

class UIToggleSpriteVisibility : public Component
{
public:
    static void Describe(Type<UIToggleSpriteVisibility>& type);

    /// Unless forced, it flips.
    void SetVisibility(bool forced, bool visibility);
    void ToggleVisibilityfunc() { SetVisibility(false, false); }
    void ForceVisibility() { SetVisibility(true, true); }
};

} // namespace glimmets
