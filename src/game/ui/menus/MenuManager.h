// The one stack of screens and popups. Menus are opened by class, with a context; those that are covered are hidden
// and soon give up their instances, and going back makes them again.
#pragma once

#include "game/foundation/SingletonBehavior.h"
#include "game/ui/menus/MenuToken.h"

namespace glimmets
{

class MenuManager : public SingletonBehavior<MenuManager>
{
public:
    using Options = MenuTransition::Options;
    using Token = std::shared_ptr<MenuToken>;
    template <class T>
    using OnShown = Delegate<void(Handle<T>)>;

    static constexpr float SecondsBetweenTokenization = 0.2f;
    static constexpr Options defaultPushOptions = Options::UnloadActiveMenu | Options::Animated;

    // Options, or the flag `unloadActiveMenu` of an animated push: true for a screen, false for a popup.
    struct PushOptions
    {
        PushOptions(Options options) : value(options) {}
        PushOptions(std::same_as<bool> auto unloadActiveMenu)
            : value(unloadActiveMenu ? defaultPushOptions : Options::Animated)
        {
        }

        Options value;
    };

    static void Describe(Type<MenuManager>& type);

    MenuManager() { KeepRoutinesWhileInactive(); }

    template <class T>
    void Push(MenuContext context = {}, PushOptions options = defaultPushOptions, OnShown<T> onDone = {})
    {
        Push(TypeOf<T>(), std::move(context), options, [onDone](Handle<MenuBase> menu) { onDone(menu.As<T>()); });
    }
    template <class T>
    void Push(PushOptions options, OnShown<T> onDone = {})
    {
        Push<T>(nullptr, options, std::move(onDone));
    }
    void Push(const TypeInfo& type, MenuContext context = {}, PushOptions options = defaultPushOptions,
              OnMenuShown onDone = {});

    // Pushes without showing.
    template <class T>
    void PushAsToken(MenuContext context = {}, PushOptions options = defaultPushOptions,
                     Delegate<void(Token)> onDone = {})
    {
        PushToken(std::make_shared<MenuToken>(TypeOf<T>(), std::move(context)), options.value, std::move(onDone));
    }
    // Unless a T is alive.
    template <class T>
    void PushIfNoneActive(MenuContext context = {}, PushOptions options = defaultPushOptions, OnShown<T> onDone = {})
    {
        GetFirst<T>() ? onDone(nullptr) : Push<T>(std::move(context), options, onDone);
    }
    // Unless a T is on the stack, even as a mere token.
    template <class T>
    void PushIfNoneExist(MenuContext context = {}, PushOptions options = defaultPushOptions, OnShown<T> onDone = {})
    {
        IsMenuTypeInStack<T>() ? onDone(nullptr) : Push<T>(std::move(context), options, onDone);
    }
    template <class T>
    void PushOrReplace(MenuContext context = {}, PushOptions options = defaultPushOptions)
    {
        if (!IsMenuTypeInStack<T>())
            return Push<T>(std::move(context), options);
        PopUntil<T>(false);
        Replace<T>(std::move(context));
    }
    template <class T>
    void Replace(MenuContext context = {})
    {
        Replace(TypeOf<T>(), std::move(context));
    }
    void Replace(const TypeInfo& type, MenuContext context = {});

    // Closes the topmost menu that is not closing already. On an empty stack `onDone` is not called.
    void Pop(Options options = Options::Animated, Callback onDone = {});
    // Pops that very menu, whatever has been pushed since. Answers false if it is closing or closed already.
    bool Close(const MenuBase& menu, Options options = Options::Animated, Callback onDone = {});
    void PopAll();
    // Empties the stack if it holds no T.
    template <class T>
    void PopUntil(bool showTop = true, Options showTopOptions = Options::Animated)
    {
        PopUntil(IsKindOf<T>, showTop, showTopOptions);
    }
    // These two match the exact class only.
    template <class T>
    void PopAllButType()
    {
        PopAllButType(TypeOf<T>());
    }
    template <class T>
    void RemoveFirst(bool showNextIfRemovingTop = true)
    {
        RemoveFirst(TypeOf<T>(), showNextIfRemovingTop);
    }
    // At once, from anywhere in the stack.
    void Remove(const Handle<MenuBase>& menu);
    void Remove(const MenuToken& token);

    // The topmost live T.
    template <class T>
    Handle<T> GetFirst() const
    {
        for (auto token = stack.rbegin(); token != stack.rend(); ++token)
            if (const Handle<T> menu = (*token)->MenuInstance().template As<T>())
                return menu;
        return nullptr;
    }
    template <class T>
    bool IsMenuTypeInStack() const
    {
        return std::ranges::any_of(stack, IsKindOf<T>);
    }
    Handle<MenuBase> Peek() const { return stack.empty() ? nullptr : stack.back()->MenuInstance(); }
    // Whether a menu shown with this very context is up, or on its way up, with nothing above it but menus drawn over
    // it: a menu that hides it, or has been hidden itself, takes it out of sight.
    bool IsInSight(const MenuContextData& context) const;
    // Whether a menu shown with this very context is on the stack at all, even covered or as a mere token.
    bool HoldsContext(const MenuContextData& context) const;
    int Count() const { return static_cast<int>(stack.size()); }
    // From the top down.
    std::vector<Token> EditorStack() const { return {stack.rbegin(), stack.rend()}; }

    Handle<SceneObject> UIRoot() const { return uiRoot; }
    Handle<SceneObject> CameraBucket() const { return cameraBucket; }
    MenuTransition& Transition();
    MenuActivator FindAppropriateActivator(Options options);

    // The options for a screen that wants none of the bars of what lies beneath it. While a screen other than the top
    // one still shows, as a hero's page does behind the gear list and behind a store opened from it, every screen in
    // sight is put away, or that one would keep its bars over the new one; otherwise only the top one is hidden, so
    // that it keeps its place for Back.
    Options OptionsOverPopups(Options options = defaultPushOptions) const;
    void OnSystemBackPressed();
    // Whether the top menu is still sliding away for a push: the player sees it leave, so going back must wait for
    // the menu that comes in.
    bool IsPushUnderWay() const { return !stack.empty() && stack.back()->isMakingWay; }
    // Whether a menu is on its way in: a push still sliding the top menu away, or the top menu loading or preparing.
    bool IsMenuComingIn() const { return IsPushUnderWay() || (!stack.empty() && stack.back()->isTryingToShow); }
    // Is offered the back key first, and answers whether it took it.
    Delegate<bool()> OnSystemBackPressedClientHandler;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    friend class MenuToken;

    using TokenTest = std::function<bool(const Token&)>;

    template <class T>
    static bool IsKindOf(const Token& token)
    {
        return token->MenuType().IsA<T>();
    }

    Token FindTopmost(const TokenTest& test) const;
    Token TopOpenToken() const;
    void PushToken(const Token& token, Options options, const Delegate<void(Token)>& onDone);
    void PopToken(const Token& token, Options options, const Callback& onDone);
    void HideBlockingInput(MenuToken& token, Options options, const Callback& onHidden);
    void PopUntil(const TokenTest& test, bool showTop, Options showTopOptions);
    void PopAllButType(const TypeInfo& type);
    void RemoveFirst(const TypeInfo& type, bool showNextIfRemovingTop);
    // Answers whether it was the top.
    bool Discard(Token token);
    void ShowTop(Options options);
    void ArrangeDepths();
    void TokenizeNext();

    Handle<SceneObject> uiRoot;
    Handle<SceneObject> cameraBucket;
    Handle<LoadScreenBase> loadScreenTemplate;
    Handle<SceneObject> inputBlockerTemplate;
    std::optional<MenuTransition> transition;
    float secondsUntilTokenizationPass = SecondsBetweenTokenization;
    // The top is last.
    std::vector<Token> stack;
};

} // namespace glimmets
