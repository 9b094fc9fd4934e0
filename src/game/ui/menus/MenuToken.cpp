/*
 * Takes one menu through its life: load, prepare, reveal, hide and return to the cache. Show
 * starts a routine on the manager that steps Prepare and then calls Reveal, while Hide collects
 * callbacks until the outro ends and FinalizeHide tells the menu. The routine and the calls from
 * outside meet in a few flags: leaving the stack or aborting calls a show off, and the routine
 * notices that at its next check. Tokenize refuses to act while a show is under way, so the
 * routine has to clean up itself when it ends.
 */
#include "game/ui/menus/MenuToken.h"

#include "engine/platform/Allocator.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/devtools/analytics/GameReportingManager.h"
#include "game/ui/menus/MenuCache.h"
#include "game/ui/menus/MenuFactory.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/menus/MenuManagerSettings.h"
#include "game/ui/menus/TransitionHandler.h"

namespace glimmets
{

MenuToken::~MenuToken()
{
    ReleaseAssets();
}

void MenuToken::SetContext(const TypeInfo& type, MenuContext context)
{
    menuType = &type;
    // A missing context becomes an empty one, so contextData can be dereferenced without a test,
    // as InstantiateMenu does.
    contextData = context ? std::move(context) : std::make_shared<MenuContextData>();
}

void MenuToken::Show(MenuActivator activator, OnMenuShown onDone)
{
    if (Name().empty())
        SetName(menuType->Name());
    // The routine holds a shared pointer to the token, so dropping it from the stack cannot
    // destroy it halfway. The token must therefore be owned by a shared_ptr.
    MenuManager::Instance().StartRoutine(RunShow(shared_from_this(), std::move(activator), std::move(onDone)));
}

Routine MenuToken::RunShow(std::shared_ptr<MenuToken> keptAlive, MenuActivator activator, OnMenuShown onDone)
{
    MenuManager& manager = MenuManager::Instance();
    isTryingToShow = isPreparing = true;
    isPreparationAborted = false;
    manager.Transition().BeginMenuPreparation(*this);
    // Prepare is stepped by hand so that a call-off is noticed between frames. If the first step
    // finishes it, no frame is waited for and the menu shows inside the call to Show.
    for (Routine preparation = Prepare(); !IsCalledOff();)
    {
        // A menu that fails to prepare must not leave the load screen up for good.
        if (!Guarded([&] { preparation.Step(); }))
            AbortPreparation();
        if (preparation.IsDone() || IsCalledOff())
            break;
        co_await NextFrame();
    }
    isPreparing = false;
    manager.Transition().EndMenuPreparation(*this);

    if (!IsCalledOff() && !IsShowing())
        Reveal(activator);
    // The menu's own Show may have closed it.
    if (IsCalledOff())
    {
        // Cleared first, or Tokenize would refuse. Remove handles a token on the stack and shows
        // the next menu; LeaveStack covers one that is not on it, and does nothing further if
        // Remove has already tokenised it.
        isTryingToShow = false;
        manager.Remove(*keptAlive);
        LeaveStack();
        co_return onDone(nullptr);
    }
    Guarded([this] { MenuManagerSettings::Instance().OnShow(*this); });
    isTryingToShow = false;
    // The OnShow hook may have taken the menu off the stack. Tokenize refused then because the
    // show was still under way, so it is made up for here.
    if (hasLeftStack)
        Tokenize();
    NotifyGainFocus(contextData);
    onDone(menuInstance);
}

Routine MenuToken::Prepare()
{
    const MenuFactory& factory = MenuFactory::Instance();
    if (!factory.IsMenuEmbedded(*menuType))
        co_await AssetsRegistrar::LoadAssetsRoutine(this, {factory.GetMenuPrefabPath(*menuType)});
    if (IsTokenized())
        InstantiateMenu();
    if (IsShowing())
        co_return;
    // The intro waits until Reveal lets it go, so it does not play during preparation.
    if (const auto transition = menuInstance->GetComponent<TransitionHandler>())
        transition->HoldIntro(true);
    menuInstance->currentContext = contextData;
    co_await menuInstance->OnPrepare(contextData, {this, &MenuToken::AbortPreparation});
}

void MenuToken::Reveal(const MenuActivator& activator)
{
    // Must be set before the depths are arranged, since IsShowing depends on it and menus that are
    // not showing are passed over.
    wasShowCalled = true;
    if (const auto transition = menuInstance->GetComponent<TransitionHandler>())
        transition->HoldIntro(false);
    activator(menuInstance->GetObject(), true, nullptr);
    MenuManager::Instance().ArrangeDepths();
    // Keeps what follows the last dot: "ui.Shop" gives "Shop". Without a dot, rfind answers npos,
    // adding 1 wraps to 0, and the whole name is kept.
    Reporting::ZRVMenuReportingManager::Instance().AddMenu(Name().substr(Name().rfind('.') + 1));
    Guarded([this] { menuInstance->Show(MenuContext(contextData)); });
}

void MenuToken::PutAway(const MenuActivator& activator)
{
    isPutAway = true;
    if (menuInstance)
        Guarded([this] { menuInstance->OnPutAway(); });
    activator(menuInstance->GetObject(), false, nullptr);
}

void MenuToken::BringBack(const MenuActivator& activator)
{
    isPutAway = false;
    if (IsTokenized())
        return Show(activator);
    activator(menuInstance->GetObject(), true, nullptr);
    MenuManager::Instance().ArrangeDepths();
    Guarded([this] { menuInstance->OnBroughtBack(); });
    // Menus behind a popup are brought back with it, but focus goes only to the top one.
    if (MenuManager::Instance().Peek() == menuInstance)
        NotifyGainFocus(contextData);
}

void MenuToken::Hide(const MenuActivator& activator, Callback onDone)
{
    if (IsTokenized() || IsHiding())
        return onDone();
    const MenuActivator instant = MenuTransition::DefaultTransitionActivator;
    const MenuActivator& chosen = activator ? activator : instant;
    // A further animated hide joins the one in progress. An instant hide goes on instead and puts
    // its own list in pendingHide; when the overtaken outro ends, it sees the other list, skips
    // FinalizeHide and calls just its own waiters.
    if (pendingHide && chosen != instant)
        return pendingHide->push_back(std::move(onDone));

    const auto waiting = pendingHide = std::make_shared<std::vector<Callback>>(1, std::move(onDone));
    chosen(menuInstance->GetObject(), false, {&MenuManager::Instance(), [token = shared_from_this(), waiting] {
                                                  // A menu that is still sliding away when the game shuts down ends
                                                  // after the stack and its cache, and nobody waits for it then.
                                                  if (!MenuManager::Exists() || !MenuCache::Exists())
                                                      return;
                                                  // An instant hide may have overtaken this one.
                                                  if (token->pendingHide == waiting)
                                                      token->FinalizeHide();
                                                  for (const Callback& callback : *waiting)
                                                      Guarded(callback);
                                              }});
}

void MenuToken::FinalizeHide()
{
    pendingHide.reset();
    // The flag is cleared as it is read, so the menu's Hide runs once per show however often this
    // is called. The context it returns is the one the menu is made with when it is shown again.
    if (std::exchange(wasShowCalled, false) && menuInstance)
        Guarded([this] { SetContext(*menuType, menuInstance->Hide()); });
    if (menuInstance)
        menuInstance->GetObject().SetActive(false);
    // A show still in preparation needs the assets it has requested.
    if (!isPreparing)
        ReleaseAssets();
}

void MenuToken::ReleaseAssets()
{
    AssetsRegistrar::UnloadBucket(menuInstance);
    AssetsRegistrar::UnloadBucket(this);
}

void MenuToken::Tokenize()
{
    if (IsTokenized() || isTryingToShow)
        return;
    // Told while the menu is still up; there is no next token to name.
    if (IsShowing())
        NotifyLoseFocus(nullptr);
    Hide(nullptr);
    // Also covers a menu that was switched off by other hands, or that never showed.
    FinalizeHide();
    if (const Handle<MenuBase> menu = std::exchange(menuInstance, nullptr))
    {
        MenuCache::Instance().ReturnMenu(menu);
        Allocator::NoteScreenChange();
    }
}

void MenuToken::LeaveStack()
{
    // Set before Tokenize, which does nothing during a show; the running routine then finds the
    // flag and ends the show.
    hasLeftStack = true;
    Tokenize();
}

void MenuToken::InstantiateMenu()
{
    menuInstance = MenuCache::Instance().GetMenu(*menuType, contextData->Parent());
}

void MenuToken::NotifyLoseFocus(const MenuToken* nextToken)
{
    if (menuInstance)
        Guarded([&] { menuInstance->OnLoseFocus(nextToken); });
}

void MenuToken::NotifyGainFocus(const MenuContext& context)
{
    if (menuInstance)
        Guarded([&] { menuInstance->OnGainFocus(MenuContext(context)); });
}

} // namespace glimmets
