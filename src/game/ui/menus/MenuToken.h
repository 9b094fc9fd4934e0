// One entry of the menu stack: a menu's class and context and, while the menu is alive, its instance. A token without
// an instance is "tokenised", so a long history costs no screens. It is the requester of the menu's template.
#pragma once

#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuTransition.h"

namespace glimmets
{

// Gets the menu once it shows, or none if it never came to that.
using OnMenuShown = Delegate<void(Handle<MenuBase>)>;

class MenuToken : public Object, public std::enable_shared_from_this<MenuToken>
{
public:
    MenuToken(const TypeInfo& type, MenuContext context) { SetContext(type, std::move(context)); }
    ~MenuToken() override;

    void SetContext(const TypeInfo& type, MenuContext context);
    const TypeInfo& MenuType() const { return *menuType; }
    const MenuContext& ContextData() const { return contextData; }
    Handle<MenuBase> MenuInstance() const { return menuInstance; }

    bool IsTokenized() const { return !menuInstance; }
    bool IsHiding() const { return menuInstance && !menuInstance->GetObject().ActiveSelf(); }
    bool IsShowing() const { return menuInstance && !IsHiding() && wasShowCalled; }

    // Loads, prepares, shows and focuses the menu; inside the call, if nothing has to be waited for.
    void Show(MenuActivator activator, OnMenuShown onDone = {});
    // An empty activator hides at once.
    void Hide(const MenuActivator& activator, Callback onDone = {});
    // Gives the instance to the cache, unless the token is trying to show.
    void Tokenize();
    // Takes the menu out of sight, and brings it back, just as it was: it is not told, and keeps its instance.
    void PutAway(const MenuActivator& activator);
    void BringBack(const MenuActivator& activator);
    void InstantiateMenu();
    void NotifyLoseFocus(const MenuToken* nextToken);
    void NotifyGainFocus(const MenuContext& context);

private:
    friend class MenuManager;

    Routine RunShow(std::shared_ptr<MenuToken> keptAlive, MenuActivator activator, OnMenuShown onDone);
    Routine Prepare();
    void Reveal(const MenuActivator& activator);
    void AbortPreparation() { isPreparationAborted = true; }
    bool IsCalledOff() const { return isPreparationAborted || hasLeftStack; }
    void FinalizeHide();
    void ReleaseAssets();
    // Tokenises it for good, and calls off a show that is under way.
    void LeaveStack();

    const TypeInfo* menuType = nullptr;
    MenuContext contextData;
    Handle<MenuBase> menuInstance;
    // Those waiting for the outro that is playing.
    std::shared_ptr<std::vector<Callback>> pendingHide;
    bool isTryingToShow = false;
    bool isPreparing = false;
    bool isPreparationAborted = false;
    bool wasShowCalled = false;
    // An animated pop is closing it.
    bool isClosing = false;
    // It was pushed without hiding the menu beneath.
    bool showsOverBelow = false;
    // A push is sliding it away to make room for the menu that comes above it.
    bool isMakingWay = false;
    // Switched off, but neither hidden nor tokenised, while a menu that needs the whole screen is above it.
    bool isPutAway = false;
    bool hasLeftStack = false;
};

} // namespace glimmets
