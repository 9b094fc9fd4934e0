// The base of the small animations that take one value from one end to the other. A tweener runs while it is enabled,
// and one that plays once disables itself at the end.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/CallbackList.h"

namespace engine
{

class Tweener : public Component
{
public:
    /// Overshoot passes the end and settles back.
    enum class Method
    {
        Linear,
        EaseIn,
        EaseOut,
        EaseInOut,
        Overshoot
    };
    enum class Style
    {
        Once,
        Loop,
        PingPong
    };

    static void Describe(Type<Tweener>& type);

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    /// Goes back to where the current direction starts, and waits for the delay again.
    void ResetToBeginning();
    /// Shows the value at `progress`, from 0 to 1.
    void Sample(float progress);
    /// Still on its way, or waiting out its delay. One that replays rests, enabled, between activations.
    bool IsPlaying() const { return Enabled() && !resting; }

    Method method = Method::Linear;
    Style style = Style::Once;
    float duration = 1;
    float delay = 0;
    bool ignoreTimeScale = true;
    /// Starts over whenever its object is activated.
    bool replays = false;
    CallbackList onFinished;

protected:
    virtual void Apply(float eased) = 0;
    /// Runs forward once from the start; with no duration it ends at once.
    void Restart(float seconds);
    void OnEnable() override;
    void Update() override;

private:
    void Finish();

    float factor = 0;
    float waited = 0;
    bool forwards = true;
    bool resting = false;
};
ENUM_NAMES(Tweener::Method, Linear, EaseIn, EaseOut, EaseInOut, Overshoot)
ENUM_NAMES(Tweener::Style, Once, Loop, PingPong)

} // namespace engine
