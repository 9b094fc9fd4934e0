#include "game/ui/buttons/UIButton.h"

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/touch/TouchMap.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "game/fx/audio/SoundManager.h"
#include "game/ui/menus/LoadScreenBase.h"
#include "game/ui/menus/MenuManager.h"

#include <deque>

namespace glimmets
{

namespace
{
RunState<Handle<UIButton>> current;
RunState<Event<UIButton&>> anyClicked;

// What a touch anywhere would reach, and the menu on top, as the screen stands at one moment.
struct Sight
{
    TouchMap touches;
    std::weak_ptr<MenuToken> topMenu;

    static Sight Now()
    {
        if (!MenuManager::Exists() || MenuManager::Instance().Count() == 0)
            return {TouchMap::Now(), {}};
        return {TouchMap::Now(), MenuManager::Instance().EditorStack().front()};
    }
    bool SameTopMenuAs(const Sight& other) const
    {
        return !topMenu.owner_before(other.topMenu) && !other.topMenu.owner_before(topMenu);
    }
};

struct Click
{
    /// The frame, in unscaled seconds.
    double frameTime = 0;
    /// When the finger went down, in real seconds: frames may be slow and uneven, but the player's gap between the two
    /// presses of a double click is what tells it from two clicks.
    double pressedAt = 0;
    Vector2 pressedWhere;
    /// What it pressed.
    Handle<SceneObject> button;
    /// The screen as the click came.
    Sight screen;
    /// And at the end of each frame after it, in real seconds, while a second press may still come that long after.
    std::vector<std::pair<double, Sight>> after;
    /// What it pressed lies over the whole screen, so a quick second press is stray only where the first went down.
    bool spansTheScreen = false;
};

// The last two clicks.
RunState<std::optional<Click>> lastClick;
RunState<std::optional<Click>> previousClick;
// The recent ones as the game took them, oldest first: when each was pressed and taken, in real seconds, and the screen
// as it came. On slow frames presses wait their turn, and one may be taken well after the clicks behind it were made.
struct Taken
{
    double pressedAt = 0;
    double takenAt = 0;
    Sight screen;
};
RunState<std::deque<Taken>> taken;
constexpr size_t takenKept = 16;
// A second press this soon after the first is too quick to aim at what has just come up anywhere on the button that the
// first pressed, as a finger's second tap on a wide button may land well away from its first.
constexpr double quickTapTime = 0.4;
// What has been under the pointer this long is in plain sight, and a press may be aimed at it.
constexpr double aimTime = 0.3;

// The click of the touch now being routed, on what it pressed.
void NoteClick(SceneObject& pressed, bool spansTheScreen)
{
    const RoutedTouch& touch = TouchRouter::Current();
    *previousClick = std::exchange(*lastClick, Click{Time::PreciseUnscaledNow(), touch.pressedAt,
                                                     touch.position - touch.totalDelta, &pressed, Sight::Now()});
    (*lastClick)->spansTheScreen = spansTheScreen;
}

void NoteTaken()
{
    taken->push_back({(*lastClick)->pressedAt, Time::Realtime(), (*lastClick)->screen});
    if (taken->size() > takenKept)
        taken->pop_front();
}

// Whether the click now running is the second of a double click whose first went to something else where this button
// is now: the button has come up under the pointer since, as a popup sprang up or went, too late before the second
// press for the player to have aimed at it. A button that was already there a moment before the press is the player's
// aim, as when clicking briskly through a chain of popups. A button of a bar that stays through a change of screens,
// like the bottom back arrow, acts on the screen on top: if that has changed since the moment of aim, the second click
// was aimed at the screen before. A press made before the game took the click before it, as when slow frames queue up a
// quick player's presses, was aimed at the screen as the first click taken after it found it, however long ago the
// click before was pressed: what that click and those after it brought up came too late.
bool CameUpUnderDoubleClick(const SceneObject& button)
{
    const std::optional<Click>& first = *previousClick;
    const std::optional<Click>& second = *lastClick;
    if (!first || !second)
        return false;
    // A click made in code comes with the press of the click that it follows.
    const auto takenLater = std::ranges::find_if(*taken, [&](const Taken& click) {
        return click.takenAt > second->pressedAt && click.pressedAt != second->pressedAt;
    });
    const Sight* seen = nullptr;
    if (takenLater != taken->end())
        seen = &takenLater->screen;
    else if (UIButton::IsDoubleTap(first->pressedAt, first->pressedWhere, second->pressedAt, second->pressedWhere))
    {
        seen = &first->screen;
        for (const auto& [time, screen] : first->after)
            if (time <= second->pressedAt - aimTime)
                seen = &screen;
    }
    else
        return false;
    const Handle<SceneObject> before = seen->touches.HitAt(second->pressedWhere);
    return !before || !before->GetTransform().IsChildOf(button.GetTransform()) || !seen->SameTopMenuAs(second->screen);
}

// Whether the button that the first click pressed had already gone from where the second was pressed a moment before
// it, as a closed list's Continue goes from over the back arrow: then the player saw it go, and aimed the second press
// at what they saw there instead.
bool HadGoneBefore(const Click& first, const Click& second)
{
    const Sight* seen = nullptr;
    for (const auto& [time, screen] : first.after)
        if (time <= second.pressedAt - aimTime)
            seen = &screen;
    return seen && seen->touches.HitAt(second.pressedWhere) != first.button;
}

void WatchAfterClick()
{
    std::optional<Click>& click = *lastClick;
    const double now = Time::Realtime();
    if (click && now - click->pressedAt <= UIButton::doubleTapTime - aimTime)
        click->after.emplace_back(now, Sight::Now());
}
const FrameSystem watching{FramePhase::EndOfFrame, WatchAfterClick};

// A press on the load screen counts as a click on it: a slow load may take the load screen away between the two
// clicks of a double click and put a button of the new screen under the second, which was aimed at the load screen.
void NotePressesOnTheLoadScreen()
{
    if (!MenuManager::Exists())
        return;
    const Handle<LoadScreenBase> loadScreen = MenuManager::Instance().Transition().SharedLoadScreen();
    if (!loadScreen || !loadScreen->IsShowing())
        return;
    for (const Touch& touch : Input::Touches())
    {
        const Handle<SceneObject> pressed =
            touch.phase == TouchPhase::Began ? TouchRouter::HitAt(touch.position) : nullptr;
        if (pressed && pressed->GetTransform().IsChildOf(loadScreen->GetObject().GetTransform()))
            *previousClick = std::exchange(
                *lastClick, Click{Time::PreciseUnscaledNow(), touch.pressedAt, touch.position, pressed, Sight::Now()});
    }
}
// Before the touches are routed, as the screen stands at the press.
const FrameSystem notingLoadScreenPresses{FramePhase::Input, NotePressesOnTheLoadScreen, 50};
} // namespace

REGISTER_TYPE(UIButton, Button);
REGISTER_TYPE(UIButtonToggleColor, UIButton);

void UIButton::Describe(Type<UIButton>& type)
{
    type.Field("duration", &UIButton::duration);
    type.Field("stopAnimsOnClick", &UIButton::stopAnimsOnClick);
    type.Field("oncePerDoubleClick", &UIButton::oncePerDoubleClick);
    type.Field("onRefused", &UIButton::onRefused);
}

Handle<UIButton> UIButton::Current()
{
    return *current;
}

Event<UIButton&>& UIButton::AnyClicked()
{
    return *anyClicked;
}

bool UIButton::IsDoubleTap(double firstAt, Vector2 firstWhere, double secondAt, Vector2 secondWhere)
{
    return secondAt != firstAt && secondAt - firstAt < doubleTapTime &&
           (secondWhere - firstWhere).Magnitude() <= doubleTapReach;
}

void UIButton::NoteTapOnScreenCatcher(SceneObject& catcher)
{
    NoteClick(catcher, true);
    NoteTaken();
}

bool UIButton::IsStrayDoubleTap(double shownAt, bool onlyWhereTheFirstWas)
{
    const std::optional<Click>& first = *previousClick;
    const std::optional<Click>& second = *lastClick;
    // A click made in code comes with the last touch, and so with the press of the click before: it is no second tap.
    if (!first || !second || first->frameTime > shownAt || second->pressedAt == first->pressedAt)
        return false;
    const double gap = second->pressedAt - first->pressedAt;
    if (gap < quickTapTime && !onlyWhereTheFirstWas && !first->spansTheScreen &&
        first->screen.touches.HitAt(second->pressedWhere) == first->button && !HadGoneBefore(*first, *second))
        return true;
    return gap < doubleTapTime && (second->pressedWhere - first->pressedWhere).Magnitude() <= doubleTapReach;
}

void UIButton::SetIsEnabled(bool value)
{
    if (value == Enabled())
        return;
    if (value || onRefused.IsEmpty())
        SetInteractable(value);
    else
        SetEnabled(false);
    UpdateColor(value, false);
    OnEnableStateChange(value);
}

void UIButton::UpdateColor(bool shouldBeEnabled, bool immediate)
{
    Tween(shouldBeEnabled ? Theme::Normal : Theme::Disabled, immediate ? 0 : defaultTweenDuration);
}

const std::vector<Handle<UIButtonColorTweener>>& UIButton::Tweeners()
{
    if (!tweeners)
        tweeners = GetComponents<UIButtonColorTweener>();
    return *tweeners;
}

void UIButton::Tween(Theme theme, float overrideDuration)
{
    const float length = std::max(overrideDuration < 0 ? duration : overrideDuration, 0.0f);
    for (const auto& tweener : Tweeners())
        tweener->Tween(length, theme);
}

void UIButton::CopyTheme(Theme to, Theme from)
{
    for (const auto& tweener : Tweeners())
        tweener->CopyTheme(to, from);
}

void UIButton::CopyTheme(Theme to, Color color)
{
    for (const auto& tweener : Tweeners())
        tweener->CopyTheme(to, color);
}

void UIButton::OnEnable()
{
    if (!IsEnabled())
        UpdateColor(false, true);
    else if (mHighlighted)
        OnHover(TouchRouter::IsHovered(GetObject()));
    else
        UpdateColor(true, false);
}

void UIButton::OnHover(bool isOver)
{
    if (!IsEnabled())
        return;
    Tween(isOver ? Theme::Hover : Theme::Normal, -1);
    mHighlighted = isOver;
}

void UIButton::OnPress(bool isPressed)
{
    if (!IsEnabled())
        return;
    const Theme resting = TouchRouter::IsHovered(GetObject()) ? Theme::Hover : Theme::Normal;
    Tween(isPressed ? Theme::Pressed : resting, -1);
}

void UIButton::OnClick()
{
    if (!IsEnabled())
    {
        // What the first click of a double click spent may have switched the button off: the second click is part of
        // that one, and says nothing of what the button now waits for.
        if (!SwitchedOffByTheClickItRepeats())
            Refuse();
        return;
    }
    if (stopAnimsOnClick)
        StopAnimations();
    NoteClick(GetObject(), false);
    const bool stray = CameUpUnderDoubleClick(GetObject());
    NoteTaken();
    if (stray || RepeatsTheClickThatCounted((*lastClick)->pressedAt, (*lastClick)->pressedWhere))
        return;
    AnyClicked()(*this);
    *current = this;
    Button::OnClick();
    *current = nullptr;
}

bool UIButton::RepeatsTheClickThatCounted(double pressedAt, Vector2 where)
{
    if (!oncePerDoubleClick)
        return false;
    // The two clicks of a double click follow each other: a click on something else in between, such as a message's
    // OK, makes this one a click of its own.
    const std::optional<Click>& before = *previousClick;
    const bool repeats = countedPress && before && before->pressedAt == countedPress->first &&
                         IsDoubleTap(countedPress->first, countedPress->second, pressedAt, where);
    if (!repeats)
        countedPress.emplace(pressedAt, where);
    return repeats;
}

bool UIButton::SwitchedOffByTheClickItRepeats() const
{
    if (!oncePerDoubleClick || !countedPress || !*lastClick || (*lastClick)->pressedAt != countedPress->first)
        return false;
    const RoutedTouch& touch = TouchRouter::Current();
    return IsDoubleTap(countedPress->first, countedPress->second, touch.pressedAt, touch.position - touch.totalDelta);
}

void UIButton::Refuse()
{
    if (onRefused.IsEmpty() || !GetObject().ActiveInHierarchy())
        return;
    if (SoundManager::Exists())
        SoundManager::Instance().PlayClickReject();
    onRefused.Execute(*this);
}

void UIButton::StopAnimations()
{
    for (const auto& animation : GetComponentsInChildren<Animation>())
    {
        animation->Rewind();
        animation->Sample();
        animation->Stop();
    }
}

void UIButtonToggleColor::Awake()
{
    CopyTheme(Theme::Backup, Theme::Normal);
    CopyTheme(Theme::Normal, Theme::Target);
}

void UIButtonToggleColor::OnPress(bool isPressed)
{
    if (!IsEnabled())
        return;
    if (isPressed)
        isInActiveState = !isInActiveState;
    CopyTheme(Theme::Normal, isInActiveState ? Theme::Active : Theme::Backup);
    UIButton::OnPress(isPressed);
}

} // namespace glimmets
