// Popups that stand above every menu, on a stack of their own. Only the top one is alive; one that is uncovered is
// built again from its context. They come and go at once, and their templates must be built in or loaded.
#pragma once

#include "game/foundation/SingletonBehavior.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class AlertBase : public MenuBase
{
public:
    // Pops the alert.
    void OnNavigationBack() override;
};

class SystemAlerts : public SingletonBehavior<SystemAlerts>
{
public:
    template <std::derived_from<AlertBase> T>
    void Push(MenuContext context = {})
    {
        Push({&TypeOf<T>(), std::move(context)});
    }
    void Pop();
    Handle<AlertBase> Peek() const { return activeMenu; }

    // Gives the back key to the top alert, and answers whether there was one.
    bool OnSystemBackPressed();

private:
    struct AlertToken
    {
        const TypeInfo* MenuType;
        MenuContext Context;
    };

    void Push(AlertToken token);
    void ActivateTop();
    void DeactivateTop();

    std::vector<AlertToken> stack;
    Handle<AlertBase> activeMenu;
};

} // namespace glimmets
