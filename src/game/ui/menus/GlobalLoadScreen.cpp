/*
 * Keeps the shared load screen up while a routine runs, then calls back.
 * ExecuteWhenConditionReached takes the first step itself, and hands unfinished work to
 * FinishBehindLoadScreen, which takes one step a frame as a client of the screen. A plain
 * condition is first wrapped in a routine by WaitFor. The backdrop has its own list of requesters,
 * apart from the clients that decide whether the screen shows.
 */
#include "game/ui/menus/GlobalLoadScreen.h"

#include "engine/widgets/SpriteWidget.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{

Handle<LoadScreenBase> SharedScreen()
{
    return MenuManager::Instance().Transition().SharedLoadScreen();
}

Routine WaitFor(Delegate<bool()> condition)
{
    // A condition whose owner has gone can never come true.
    while (condition && !condition())
        co_await NextFrame();
}

// Both parameters are taken by value because the coroutine outlives its caller. The address of its
// own `work` identifies it as a client, so several waits can hold the screen at once.
Routine FinishBehindLoadScreen(Routine work, Callback onFinished)
{
    const Handle<LoadScreenBase> screen = SharedScreen();
    screen->RegisterAsClient(&work);
    for (bool goesOn = true; goesOn;)
    {
        co_await NextFrame();
        // Cleared before the step, so that work which throws ends the loop and still gets to
        // UnregisterAsClient.
        goesOn = false;
        Guarded([&] {
            goesOn = work.Step();
            if (!goesOn)
                GlobalLoadScreen::RunOptionalAction(onFinished);
            else if (const float* progress = std::any_cast<float>(&work.Current()))
                screen->UpdateProgress(*progress);
        });
    }
    screen->UnregisterAsClient(&work);
}

} // namespace

REGISTER_TYPE(GlobalLoadScreen, LoadScreenBase);

void GlobalLoadScreen::Describe(Type<GlobalLoadScreen>& type)
{
    type.Field("backgroundGroup", &GlobalLoadScreen::backgroundGroup);
    type.Field("meter", &GlobalLoadScreen::meter);
}

void GlobalLoadScreen::Awake()
{
    meter->SetFillAmount(0);
    // Requesters and clients may have come before Awake, so the two lists decide what is visible
    // at the start.
    backgroundGroup->SetActive(!backgroundRequesters.IsEmpty());
    GetObject().SetActive(IsShowing());
}

void GlobalLoadScreen::RequestBackbround(RequestList::Requester requester)
{
    GlobalLoadScreen& screen = *SharedScreen().As<GlobalLoadScreen>();
    screen.backgroundRequesters.Add(requester);
    screen.backgroundGroup->SetActive(true);
}

void GlobalLoadScreen::UnrequestBackground(RequestList::Requester requester)
{
    // Requesters also withdraw while the game is being torn down.
    const auto screen = MenuManager::Exists() ? SharedScreen().As<GlobalLoadScreen>() : nullptr;
    if (!screen)
        return;
    screen->backgroundRequesters.Remove(requester);
    if (screen->backgroundRequesters.IsEmpty() && screen->backgroundGroup)
        screen->backgroundGroup->SetActive(false);
}

void GlobalLoadScreen::RunOptionalAction(const Callback& action)
{
    if (action)
        action();
}

void GlobalLoadScreen::ExecuteWhenConditionReached(Delegate<bool()> condition, Callback onConditionReached)
{
    ExecuteWhenConditionReached(WaitFor(std::move(condition)), std::move(onConditionReached));
}

void GlobalLoadScreen::ExecuteWhenConditionReached(Routine prepareRoutine, Callback onConditionReached)
{
    // Work that ends within this first step calls back without bringing up the load screen.
    if (!prepareRoutine.Step())
        return RunOptionalAction(onConditionReached);
    MenuManager::Instance().StartRoutine(FinishBehindLoadScreen(std::move(prepareRoutine), onConditionReached));
}

} // namespace glimmets
