/*
 * Keeps the menu stack and decides when its tokens are shown, hidden and dropped, while the tokens
 * work on the menus themselves. A push that covers a screen hides that first and stacks the new
 * token when the hide ends; an animated pop plays the outro, discards the token and shows what is
 * then on top. These endings may come frames later, so they look at the stack again. Menu code
 * called on the way may change the stack too, so loops that discard or show work on a copy or read
 * the end afresh. A timed pass makes hidden menus give up their instances.
 */
#include "game/ui/menus/MenuManager.h"

#include "engine/input/Input.h"
#include "engine/widgets/Panel.h"
#include "game/ui/menus/LoadScreenBase.h"
#include "game/ui/menus/MenuManagerSettings.h"

namespace glimmets
{

namespace
{
// Leaves room for the panels inside a menu.
constexpr int depthBetweenMenus = 10;
} // namespace

REGISTER_TYPE(MenuManager, Component);

void MenuManager::Describe(Type<MenuManager>& type)
{
    type.Field("uiRoot", &MenuManager::uiRoot);
    type.Field("CameraBucket", &MenuManager::cameraBucket);
    // Both templates may be left unset: the transition then runs without a load screen, and counts
    // blocker requests without showing anything.
    type.OptionalField("loadScreenTemplate", &MenuManager::loadScreenTemplate);
    type.OptionalField("inputBlockerTemplate", &MenuManager::inputBlockerTemplate);
}

void MenuManager::Start()
{
    uiRoot->SetActive(true);
    Transition();
}

void MenuManager::Update()
{
    if (Input::BackPressed())
        OnSystemBackPressed();
}

void MenuManager::FixedUpdate()
{
    // One token is handled per pass, so with passes 0.2 seconds apart five hidden menus take about
    // a second to give up their instances.
    secondsUntilTokenizationPass -= Time::fixedDeltaTime;
    if (secondsUntilTokenizationPass > 0)
        return;
    secondsUntilTokenizationPass = SecondsBetweenTokenization;
    TokenizeNext();
}

void MenuManager::TokenizeNext()
{
    // Menus that were put away are switched off as well, but must keep their instance to come back
    // as they were. A token tokenised here no longer counts as hiding, so the next pass finds the
    // one below it.
    if (const Token hidden = FindTopmost([](const Token& token) { return token->IsHiding() && !token->isPutAway; }))
        hidden->Tokenize();
}

MenuTransition& MenuManager::Transition()
{
    // Built on first use, because other components may ask for it before Start has run. It needs
    // uiRoot to be set by then.
    if (!transition)
        transition.emplace(uiRoot, loadScreenTemplate, inputBlockerTemplate);
    return *transition;
}

MenuActivator MenuManager::FindAppropriateActivator(Options options)
{
    return HasFlag(options, Options::Animated) ? Transition().Activator() : MenuTransition::DefaultTransitionActivator;
}

MenuManager::Options MenuManager::OptionsOverPopups(Options options) const
{
    // The top is left out of the search, since a plain push hides it anyway. With a page still
    // showing behind the gear list, the flag is added; with the gear list alone in sight, the
    // options come back unchanged.
    const Token top = TopOpenToken();
    const bool othersShow =
        std::ranges::any_of(stack, [&](const Token& token) { return token != top && token->IsShowing(); });
    return othersShow ? options | Options::UnloadAllMenus : options;
}

void MenuManager::OnSystemBackPressed()
{
    // The client handler stands first, so it is offered the key even while a menu prepares or
    // slides. The remaining tests run only if it declines.
    if (OnSystemBackPressedClientHandler() || Transition().IsMenuPreparing() || Transition().IsInputBlockerActive() ||
        IsPushUnderWay())
        return;
    if (const auto loadScreen = Transition().SharedLoadScreen(); loadScreen && loadScreen->IsShowing())
        return;
    if (const Handle<MenuBase> top = Peek())
        top->OnNavigationBack();
}

bool MenuManager::IsInSight(const MenuContextData& context) const
{
    for (auto token = stack.rbegin(); token != stack.rend(); ++token)
    {
        // Menus that are up and hold another context are stepped over. With A below popup B and
        // both up, asking for A passes B and answers true; if B is not up, the search ends there
        // with false.
        const bool isUp = (*token)->IsShowing() || (*token)->isTryingToShow;
        if ((*token)->ContextData().get() == &context || !isUp)
            return isUp;
    }
    return false;
}

bool MenuManager::HoldsContext(const MenuContextData& context) const
{
    // Contexts are compared by address, so an equal copy does not count.
    return std::ranges::any_of(stack, [&](const Token& token) { return token->ContextData().get() == &context; });
}

void MenuManager::Push(const TypeInfo& type, MenuContext context, PushOptions options, OnMenuShown onDone)
{
    // Showing is left to the callback, which PushToken runs once the token is on the stack; by
    // then the covered menu has made way.
    PushToken(std::make_shared<MenuToken>(type, std::move(context)), options.value,
              {this, [=, this](const Token& token) { token->Show(FindAppropriateActivator(options.value), onDone); }});
}

void MenuManager::PushToken(const Token& token, Options options, const Delegate<void(Token)>& onDone)
{
    // A menu that an animated pop is closing is passed over, so the push covers the one that will
    // remain.
    const Token covered = TopOpenToken();
    const bool hidesCovered = covered && HasFlag(options, Options::UnloadActiveMenu) &&
                              MenuManagerSettings::Instance().ShouldHideOnPush(*covered);
    // The covered menu takes no taps while it slides away: a second tap on what opened the new one would open it again.
    const Handle<Panel> coveredPanel =
        hidesCovered && covered->MenuInstance() ? covered->MenuInstance()->GetComponent<Panel>() : nullptr;
    // The covered token keeps this callback until its hide ends, so it is only watched here: holding it would keep
    // both alive for good when the game ends while the hide plays.
    const std::weak_ptr<MenuToken> watched = covered;
    const Callback place{this, [=, this] {
                             const Token uncovered = watched.lock();
                             if (uncovered)
                                 uncovered->isMakingWay = false;
                             // Restored before the stack is looked at again, so the panel takes
                             // touches once more even when the push has to start over against
                             // another menu.
                             if (coveredPanel)
                                 coveredPanel->takesTouches = true;
                             // Another menu may have taken the top while this one was on its way out.
                             if (const Token top = TopOpenToken(); top && top != uncovered)
                                 return PushToken(token, options, onDone);
                             if (uncovered)
                                 uncovered->NotifyLoseFocus(token.get());
                             // The token must be on the stack before onDone shows it, because
                             // showing arranges the depths of what is on the stack, and a failed
                             // show removes the token from there.
                             stack.push_back(token);
                             onDone(token);
                         }};
    // ShowTop reads this later to tell whether the menus behind must come back too. A push that
    // starts over works it out again for its new neighbour.
    token->showsOverBelow = covered && !hidesCovered;
    if (hidesCovered)
    {
        // The covered menu is left to the Hide below, which tells it and ends in the callback; the
        // others are just switched off, and menus already closing are left to their outro.
        if (HasFlag(options, Options::UnloadAllMenus))
            for (const Token& behind : EditorStack())
                if (behind != covered && behind->IsShowing() && !behind->isClosing)
                    behind->PutAway(FindAppropriateActivator(options));
        // Only a pop holds the input blocker: what lies in front of the covered menu stays in reach while it slides
        // away.
        covered->isMakingWay = true;
        if (coveredPanel)
            coveredPanel->takesTouches = false;
        // Comes last because an instant hide runs the callback inside this call. If isMakingWay
        // were set afterwards, nothing would clear it and the back key would stay blocked.
        covered->Hide(FindAppropriateActivator(options), place);
    }
    else
        place();
}

void MenuManager::HideBlockingInput(MenuToken& token, Options options, const Callback& onHidden)
{
    if (!HasFlag(options, Options::Animated))
        return token.Hide(nullptr, onHidden);
    Transition().PushInputBlocker();
    token.Hide(Transition().Activator(), {this, [=, this] {
                                              // Guarded, so that a failure in the callback still
                                              // gives the blocker request back. The request is
                                              // held until the callback has run, which covers the
                                              // showing of the next menu that starts there.
                                              Guarded(onHidden);
                                              Transition().PopInputBlocker();
                                          }});
}

void MenuManager::Replace(const TypeInfo& type, MenuContext context)
{
    // The new menu takes over the place of the old one, so it must also inherit whether it lies
    // over the menu beneath; this is read before the old token goes.
    const bool showsOverBelow = !stack.empty() && stack.back()->showsOverBelow;
    if (!stack.empty())
        Discard(stack.back());
    const auto token = std::make_shared<MenuToken>(type, std::move(context));
    token->showsOverBelow = showsOverBelow;
    // The token is shown before it is on the stack. If the show fails or the menu closes itself
    // within this call, the token has already left, and the menu beneath is shown instead.
    token->Show(MenuTransition::DefaultTransitionActivator);
    if (token->hasLeftStack)
        return ShowTop(Options::None);
    stack.push_back(token);
    // The arranging done during Show could not see this token, as it was not on the stack yet.
    ArrangeDepths();
}

void MenuManager::Pop(Options options, Callback onDone)
{
    if (const Token top = TopOpenToken())
        PopToken(top, options, onDone);
}

bool MenuManager::Close(const MenuBase& menu, Options options, Callback onDone)
{
    const Token token = FindTopmost([&](const Token& each) { return each->MenuInstance() == &menu; });
    if (!token || token->isClosing)
        return false;
    PopToken(token, options, onDone);
    return true;
}

void MenuManager::PopToken(const Token& token, Options options, const Callback& onDone)
{
    // Set before the outro starts, so that a second Pop goes to the next menu down. With A, B and
    // C stacked, two quick pops close C and B; whichever outro ends last finds its token on top
    // and shows A.
    token->isClosing = true;
    // As when pushing: the token holds this callback while it hides, so the callback must not hold the token.
    const Callback finalize{this, [=, this, closing = std::weak_ptr(token)] {
                                const Token closed = closing.lock();
                                // Discard answers false when something lies above the closed menu,
                                // and then the top is left as it is. The caller's onDone runs in
                                // either case.
                                if (closed && Discard(closed) && !HasFlag(options, Options::DontShowTopMenu))
                                    ShowTop(options);
                                onDone();
                            }};
    if (HasFlag(options, Options::Animated))
        HideBlockingInput(*token, options, finalize);
    else
        finalize();
}

void MenuManager::PopAll()
{
    for (const Token& token : EditorStack())
        Discard(token);
}

void MenuManager::PopUntil(const TokenTest& test, bool showTop, Options showTopOptions)
{
    // The end of the stack is read afresh each time round. With A, B and C stacked and a test that
    // accepts B, only C goes.
    while (!stack.empty() && !test(stack.back()))
        Discard(stack.back());
    if (showTop && !stack.empty() && !stack.back()->IsShowing())
        ShowTop(showTopOptions);
}

void MenuManager::PopAllButType(const TypeInfo& type)
{
    for (const Token& token : EditorStack())
        if (&token->MenuType() != &type)
            Discard(token);
    if (!stack.empty() && !stack.back()->IsShowing())
        ShowTop(Options::None);
}

void MenuManager::Remove(const Handle<MenuBase>& menu)
{
    // A null handle is ruled out first, since it would match any token that has no instance.
    if (const Token token = FindTopmost([&](const Token& each) { return menu && each->MenuInstance() == menu; }))
        Remove(*token);
}

void MenuManager::Remove(const MenuToken& token)
{
    // Finds nothing if the token is not on the stack, as with one that Replace is still showing;
    // the call then changes nothing.
    const Token found = FindTopmost([&](const Token& each) { return each.get() == &token; });
    if (found && Discard(found))
        ShowTop(Options::None);
}

void MenuManager::RemoveFirst(const TypeInfo& type, bool showNextIfRemovingTop)
{
    const Token token = FindTopmost([&](const Token& each) { return &each->MenuType() == &type; });
    if (token && Discard(token) && showNextIfRemovingTop)
        ShowTop(Options::None);
}

// Takes its token by value: callers pass stack.back(), and a reference to that would not survive
// the erase.
bool MenuManager::Discard(Token token)
{
    const bool wasTop = !stack.empty() && stack.back() == token;
    std::erase(stack, token);
    token->LeaveStack();
    return wasTop;
}

void MenuManager::ShowTop(Options options)
{
    // A top that is preparing will show by itself, and a closing one calls ShowTop again when its
    // outro ends.
    if (stack.empty() || stack.back()->isPreparing || stack.back()->isClosing)
        return;
    // A popup comes back with the menus behind it that a whole-screen menu put away, from the lowest up. Showing one
    // may change the stack.
    auto lowest = std::prev(stack.end());
    // With page A put away and popup P hidden under a screen that has just closed, P lies over A,
    // so the walk goes down to A; A is brought back first and P is shown after it.
    while ((*lowest)->showsOverBelow && lowest != stack.begin() && (*std::prev(lowest))->isPutAway)
        --lowest;
    const std::vector<Token> shown(lowest, stack.end());
    for (const Token& token : shown)
    {
        if (token->hasLeftStack)
            continue;
        if (token->isPutAway)
            token->BringBack(FindAppropriateActivator(options));
        else if (token == shown.back())
            token->Show(FindAppropriateActivator(options));
    }
}

// Draws each visible menu in front of those beneath it, whatever depths they were authored with.
void MenuManager::ArrangeDepths()
{
    // The smallest int sets no floor under the lowest visible menu. If RaiseTo then answers 5, the
    // next menu is asked to start at 15.
    int lowestDepth = std::numeric_limits<int>::min();
    for (const Token& token : stack)
        if (token->IsShowing())
            lowestDepth = token->MenuInstance()->RaiseTo(lowestDepth) + depthBetweenMenus;
}

MenuManager::Token MenuManager::FindTopmost(const TokenTest& test) const
{
    // Searches from the end, where the top is, and answers null if no token passes.
    const auto found = std::find_if(stack.rbegin(), stack.rend(), test);
    return found == stack.rend() ? nullptr : *found;
}

MenuManager::Token MenuManager::TopOpenToken() const
{
    return FindTopmost([](const Token& token) { return !token->isClosing; });
}

} // namespace glimmets
