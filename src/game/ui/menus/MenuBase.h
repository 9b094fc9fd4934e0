// The base of every screen and popup, and of the records that they are opened with.
//     REGISTER_MENU(OptionsMenu, MenuBase, "UI/Options/OptionsMenu");      in its .cpp, in place of REGISTER_TYPE
//     MenuManager::Instance().Push<OptionsMenu>(context);
#pragma once

#include "game/Prelude.h"
#include "game/assets/AssetsRegistrar.h"

namespace glimmets
{

class MenuComponentLoader;
class MenuToken;

// What a menu is told when it is opened. It stays on the stack while the menu itself is hidden or gone.
class MenuContextData
{
public:
    virtual ~MenuContextData() = default;

    // Where the menu is placed; the interface's root unless set.
    virtual Handle<Transform> Parent() const;
    virtual void SetParent(Handle<Transform> value) { parent = value; }

private:
    Handle<Transform> parent;
};

using MenuContext = std::shared_ptr<MenuContextData>;

// What is shown inside a menu loads into the menu's bucket, which the stack releases when it hides the menu.
class MenuBase : public Component, public IPublicAssetsBucket
{
public:
    static void Describe(Type<MenuBase>& type);

    // Runs, behind the load screen, before every Show. Calling `doAbort` takes the menu off the stack unseen.
    virtual Routine OnPrepare(MenuContext context, Callback doAbort);
    virtual void Show(const MenuContext& context) = 0;
    // Answers the context to be shown with next time: by default the same one.
    virtual MenuContext Hide() { return currentContext; }
    // `nextToken` is null when the menu is being closed rather than covered.
    virtual void OnLoseFocus(const MenuToken* /*nextToken*/) {}
    virtual void OnGainFocus(const MenuContext& /*context*/) {}
    // Going out of view under a whole-screen menu, to come back as it was: unlike a hide, it keeps its state. What it
    // placed on the shared pieces of the screen must go, for the menu in front stands on them too.
    virtual void OnPutAway() {}
    // In view again after a whole-screen menu put it away. Being hidden reset its animators, and the screens shown
    // meanwhile may have changed what stands behind it.
    virtual void OnBroughtBack() {}
    // The back key; pops the top menu.
    virtual void OnNavigationBack();
    // An override calls this one too.
    void Awake() override;
    // How long the cache keeps an unused instance; zero or less for not at all.
    virtual float GetSecondsUntilTokenClean() const { return 5; }

    Handle<MenuComponentLoader> Loader() const { return loader; }

    // The context that it is being prepared or shown with. Throws InvalidCastError for one of another class.
    template <class C>
    std::shared_ptr<C> ContextAs() const
    {
        auto typed = std::dynamic_pointer_cast<C>(currentContext);
        if (!typed)
            throw InvalidCastError(Name() + " needs a context of type " + ReadableName(typeid(C)));
        return typed;
    }

private:
    friend class MenuManager;
    friend class MenuToken;
    friend class SystemAlerts;

    // Raises its panel to at least that depth, and answers the depth it then has.
    int RaiseTo(int lowestDepth);

    Handle<MenuComponentLoader> loader;
    MenuContext currentContext;
    std::optional<int> authoredDepth;
};

// For REGISTER_MENU.
bool RegisterMenuTemplate(const TypeInfo& type, std::string assetId);

} // namespace glimmets

// Registers a menu or alert class together with the id of its template.
#define REGISTER_MENU_AS(name, T, Base, assetId)                                                                       \
    REGISTER_TYPE_AS(name, T, Base);                                                                                   \
    [[maybe_unused]] static const bool ENGINE_JOIN(registeredMenu, __COUNTER__) =                                      \
        ::glimmets::RegisterMenuTemplate(::engine::TypeOf<T>(), assetId)
#define REGISTER_MENU(T, Base, assetId) REGISTER_MENU_AS(#T, T, Base, assetId)
