// The game's button: it can be switched off, tints its parts by what the pointer does, and runs callbacks on a click.
// Switched off, it may still answer a tap with `onRefused`, to say what it waits for.
#pragma once

#include "engine/widgets/controls/Button.h"
#include "game/ui/buttons/UIButtonColorTweener.h"

namespace glimmets
{

class UIButton : public Button
{
public:
    using Theme = UIButtonColorTweener::Theme;
    static constexpr float defaultTweenDuration = 0.15f;
    /// A second press still makes a double tap with the first when it comes this soon and this near, in pixels: a slow
    /// double click on a desktop takes half a second, a little more here for one at the limit.
    static constexpr double doubleTapTime = 0.6;
    static constexpr float doubleTapReach = 40;

    static void Describe(Type<UIButton>& type);
    /// The button whose click callbacks are running.
    static Handle<UIButton> Current();

    /// Whether a press at `secondAt` (real seconds) and `secondWhere` (pixels) makes a double tap with one before it.
    /// A click made in code comes with the last touch, and so with the press of the click before: the same press twice
    /// is no double tap.
    static bool IsDoubleTap(double firstAt, Vector2 firstWhere, double secondAt, Vector2 secondWhere);
    /// A tap taken by a layer over the whole screen that is no button, such as the one that picks fighters: it is a
    /// click of its own between those before and after it, so these two make no double tap with each other.
    static void NoteTapOnScreenCatcher(SceneObject& catcher);
    /// Raised before any button's click callbacks.
    static Event<UIButton&>& AnyClicked();
    /// Whether the click now running is the second tap of a double tap whose first tap went to another button, before
    /// this one appeared at `shownAt` (unscaled seconds) where that one was. The taps are a double tap by the time
    /// between their presses and the distance between them, as the player made them, or by a quick second tap on what
    /// the first pressed, anywhere on it; one well away from that is aimed, however soon it comes, and a click made in
    /// code is no tap. `onlyWhereTheFirstWas` leaves out the quick second tap that lands away from the first, for a
    /// button that players reach for straight after a screen comes up.
    static bool IsStrayDoubleTap(double shownAt, bool onlyWhereTheFirstWas = false);

    bool IsEnabled() const { return IsInteractable(); }
    void SetIsEnabled(bool value);
    void UpdateColor(bool shouldBeEnabled, bool immediate);
    /// A negative duration stands for the button's own.
    void Tween(Theme theme, float overrideDuration);
    void AddOnClickDelegate(Callback callback) { onClick.Add(std::move(callback)); }
    void ClearOnClickDelegates() { onClick.Clear(); }
    void CopyTheme(Theme to, Theme from);
    void CopyTheme(Theme to, Color color);

    void OnPress(bool isPressed) override;
    void OnHover(bool isOver) override;
    void OnClick() override;

    float duration = 0.2f;
    bool stopAnimsOnClick = false;
    /// For a button that spends and stays where it is, back on as soon as the game has answered: the second click of
    /// a double click on it does nothing, while a click a double click's time after the last one that counted does.
    bool oncePerDoubleClick = false;
    /// Runs in place of the click callbacks when the button is tapped while switched off. A button that has some keeps
    /// taking touches while it is off, and only looks it.
    CallbackList onRefused;
    Event<bool> OnEnableStateChange;

protected:
    void OnEnable() override;

private:
    const std::vector<Handle<UIButtonColorTweener>>& Tweeners();
    void StopAnimations();
    void Refuse();
    bool RepeatsTheClickThatCounted(double pressedAt, Vector2 where);
    /// Whether the click now running, on the button switched off, is the second of a double click whose first counted.
    bool SwitchedOffByTheClickItRepeats() const;

    bool mHighlighted = false;
    /// The press of the last click that acted, in real seconds, and where it went down.
    std::optional<std::pair<double, Vector2>> countedPress;
    std::optional<std::vector<Handle<UIButtonColorTweener>>> tweeners;
};

/// Rests in its hover colour after every other press.
class UIButtonToggleColor : public UIButton
{
public:
    void OnPress(bool isPressed) override;

    bool isInActiveState = false;

private:
    void Awake() override;
};

} // namespace glimmets
