// What the menu stack shares between its transitions: the input blocker, the load screen and the animated activator.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class LoadScreenBase;
class MenuToken;

// Shows or hides an object, and calls back once that is done.
using MenuActivator = Delegate<void(const Handle<SceneObject>& object, bool active, Callback onDone)>;

class MenuTransition : public Tracked
{
public:
    enum class Options
    {
        None = 1,
        // A push hides the menu underneath.
        UnloadActiveMenu = 2,
        Animated = 4,
        // A pop leaves the menu underneath hidden.
        DontShowTopMenu = 8,
        // With UnloadActiveMenu, a push also hides the menus that show behind the top one, for a menu that must have
        // the whole screen to itself.
        UnloadAllMenus = 16
    };

    MenuTransition(Handle<SceneObject> uiRoot, const Handle<LoadScreenBase>& loadScreenTemplate,
                   Handle<SceneObject> inputBlockerTemplate);

    static void DefaultTransitionActivator(const Handle<SceneObject>& object, bool active, Callback onDone);
    const MenuActivator& Activator() const { return activator; }
    void SetActivator(MenuActivator value) { activator = std::move(value); }

    Handle<LoadScreenBase> SharedLoadScreen() const { return loadScreenInstance; }
    void UpdateProgress(float progressStatus);

    void BeginMenuPreparation(MenuToken& token);
    void EndMenuPreparation(MenuToken& token);
    bool IsMenuPreparing() const { return static_cast<bool>(preparingToken); }
    std::string PreparingMenuName() const;

    // Requests are counted. While there is one, neither touches nor the back key reach a menu.
    void PushInputBlocker();
    void PopInputBlocker();
    bool IsInputBlockerActive() const { return inputBlockerRequestCounter > 0; }

private:
    Routine HideInputBlockerSoon();

    Handle<SceneObject> uiRoot;
    Handle<SceneObject> inputBlockerTemplate;
    Handle<LoadScreenBase> loadScreenInstance;
    Handle<SceneObject> inputBlockerInstance;
    Handle<MenuToken> preparingToken;
    int inputBlockerRequestCounter = 0;
    MenuActivator activator = DefaultTransitionActivator;
};

ENUM_FLAGS(MenuTransition::Options)

} // namespace glimmets
