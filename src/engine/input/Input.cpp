/*
 * Turns posted events into one consistent picture of the input for each frame. The Post functions
 * only queue closures in the shared state; BeginFrame clears what belonged to the last frame, then
 * applies the queue from the front until an event answers false. That event and those behind it
 * stay queued in order and are tried again in a later frame. The query functions read what
 * BeginFrame left, while the back-key holders and the text-entry flag bypass the queue and change
 * at once.
 */
#include "engine/input/Input.h"

#include "engine/core/Errors.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

namespace engine
{
namespace
{

struct State
{
    /// Each applies one posted event, or answers false if that has to wait for the next frame.
    std::deque<std::function<bool()>> posted;

    std::vector<Touch> touches;
    Vector2 mouse;
    float wheel = 0;
    std::optional<Key> key;
    std::string text;
    bool back = false;
    bool textEntry = false;
    std::vector<const void*> backHolders;
};

RunState<State> state;

Touch* FindTouch(int fingerId)
{
    const auto found = std::ranges::find(state->touches, fingerId, &Touch::fingerId);
    return found == state->touches.end() ? nullptr : &*found;
}

// A finger has at most one entry in the list: a second press of a finger that is down is dropped,
// and one that follows a release waits until BeginFrame has removed the ended touch.
bool Press(Vector2 position, int fingerId, double pressedAt)
{
    if (const Touch* touch = FindTouch(fingerId))
        return touch->IsDown();
    state->touches.push_back({fingerId, TouchPhase::Began, position, {}, pressedAt});
    if (fingerId == 0)
        state->mouse = position;
    return true;
}

bool Move(Vector2 position, int fingerId)
{
    if (Touch* touch = FindTouch(fingerId))
    {
        // A new touch shows Began for a whole frame before it moves, and an ended one has to leave
        // the list first.
        if (touch->phase == TouchPhase::Began || !touch->IsDown())
            return false;
        if (position != touch->position)
            touch->phase = TouchPhase::Moved;
        // Several moves in one frame add up: from x 10 to 14 and then to 11 gives a delta of 4 - 3
        // = 1.
        touch->deltaPosition += position - touch->position;
        touch->position = position;
    }
    if (fingerId == 0)
        state->mouse = position;
    return true;
}

bool Release(Vector2 position, int fingerId)
{
    // This applies the final position even if the release then has to wait. At the retry the
    // position is the same, so the touch stays Stationary and can end.
    if (!Move(position, fingerId))
        return false;
    Touch* touch = FindTouch(fingerId);
    // The last move gets a frame of its own, so that a drag is complete when it is let go.
    if (touch && touch->phase == TouchPhase::Moved)
        return false;
    if (touch)
        touch->phase = TouchPhase::Ended;
    return true;
}

bool Cancel()
{
    // A press has to be seen as Began, so the cancel waits while there is a new touch.
    if (std::ranges::count(state->touches, TouchPhase::Began, &Touch::phase) > 0)
        return false;
    for (Touch& touch : state->touches)
        if (touch.IsDown())
            touch.phase = TouchPhase::Canceled;
    return true;
}

/// A frame shows one key or some text, never both, so that a text field gets them in their order.
bool PressKey(Key key)
{
    if (state->key || !state->text.empty())
        return false;
    state->key = key;
    // Decided when the event is applied, not when it is posted, so it follows the text entry as it
    // is then.
    state->back = key == Key::Escape || (key == Key::Backspace && !state->textEntry);
    return true;
}

bool TypeText(const std::string& text)
{
    if (state->key)
        return false;
    state->text += text;
    return true;
}

void BeginFrame()
{
    // Ended and canceled touches have had their frame and go now. The resets have to come before
    // the loop, which fills the same fields again.
    std::erase_if(state->touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : state->touches)
    {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    state->wheel = 0;
    state->key.reset();
    state->text.clear();
    state->back = false;

    while (!state->posted.empty() && state->posted.front()())
        state->posted.pop_front();
}

const FrameSystem inputSystem(FramePhase::Input, BeginFrame, -100);

} // namespace

std::span<const Touch> Input::Touches()
{
    return state->touches;
}

int Input::TouchCount()
{
    return static_cast<int>(state->touches.size());
}

const Touch& Input::GetTouch(int index)
{
    if (index < 0 || index >= TouchCount())
        throw OutOfRangeError(fmt::format("There is no touch {}", index));
    return state->touches[index];
}

Vector2 Input::MousePosition()
{
    return state->mouse;
}

float Input::WheelDelta()
{
    return state->wheel;
}

bool Input::KeyPressed(Key key)
{
    return state->key == key;
}

bool Input::BackPressed(const void* asker)
{
    const std::vector<const void*>& holders = state->backHolders;
    // With holders A and then B, only B is answered; with none, only a null asker is.
    return state->back && (holders.empty() ? asker == nullptr : holders.back() == asker);
}

void Input::HoldBack(const void* holder)
{
    // A holder that asks again moves to the end and is not listed twice.
    ReleaseBack(holder);
    state->backHolders.push_back(holder);
}

void Input::ReleaseBack(const void* holder)
{
    std::erase(state->backHolders, holder);
}

const std::string& Input::TypedText()
{
    return state->text;
}

void Input::SetTextEntry(bool active)
{
    state->textEntry = active;
}

bool Input::TextEntry()
{
    return state->textEntry;
}

void Input::PostPress(Vector2 position, int fingerId)
{
    state->posted.push_back([=, pressedAt = Time::Realtime()] { return Press(position, fingerId, pressedAt); });
}

void Input::PostMove(Vector2 position, int fingerId)
{
    state->posted.push_back([=] { return Move(position, fingerId); });
}

void Input::PostRelease(Vector2 position, int fingerId)
{
    state->posted.push_back([=] { return Release(position, fingerId); });
}

void Input::PostCancel()
{
    state->posted.push_back(Cancel);
}

void Input::PostWheel(float notches)
{
    state->posted.push_back([=] {
        state->wheel += notches;
        return true;
    });
}

void Input::PostKey(Key key)
{
    state->posted.push_back([=] { return PressKey(key); });
}

void Input::PostText(std::string text)
{
    state->posted.push_back([text = std::move(text)] { return TypeText(text); });
}

bool Input::HasPendingEvents()
{
    return !state->posted.empty();
}

} // namespace engine
