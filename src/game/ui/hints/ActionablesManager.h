// The tree of hints, by '/'-separated path. A listener on a node is told the most important hint that applies below
// it. Whoever changes what a hint depends on refreshes its path. A path without a node throws KeyNotFoundError.
#pragma once

#include "game/foundation/Singleton.h"
#include "game/ui/hints/IActionable.h"

namespace glimmets
{

// Declared at namespace scope, it adds one feature's hints to the tree at start-up.
//     const ActionableModule module{ActionableModule::Order::Heroes, ActionableModuleHeroes::Initialize};
class ActionableModule
{
public:
    // Between equal priorities, the earlier module's hint wins.
    enum class Order
    {
        Heroes,
        PortalPull,
        HamburgerMenu
    };

    ActionableModule(Order order, void (*initialize)());
    static void InitializeModules();
};

class ActionablesManager : public Singleton<ActionablesManager>
{
public:
    // Gets null when no hint applies.
    using Handler = Delegate<void(IActionable*)>;

    static constexpr char pathSeparator = '/';

    // Each module also makes the inner path that its screens listen to, even when it has no hint below it.
    void Initialize();
    // Makes the missing nodes above it too. Throws ArgumentError for a path that is taken.
    void AddNode(const std::string& path, std::shared_ptr<IActionable> actionable);

    bool HasNode(const std::string& path) const { return nodes.contains(path); }
    // Tells the handler the present state at once.
    void RegisterToNode(const std::string& path, const Handler& handler);
    void UnregisterFromNode(const std::string& path, const Handler& handler);
    // Refreshes the hints at and below the path, and tells the listeners above those that changed, deepest first.
    void Refresh(const std::string& path);
    // For changes that come many to a frame: the path is refreshed once, after the frame's updates.
    void RefreshAfterUpdates(const std::string& path);

    size_t CheatGetTotalListeners() const;
    std::string CheatOutputActionables() const;

private:
    struct Node
    {
        bool Refresh();
        IActionable* FindBestActionable(bool notifyIfFlagged);
        void NotifyAllFlagged() { FindBestActionable(true); }

        std::shared_ptr<IActionable> Actionable;
        Node* Parent = nullptr;
        std::vector<Node*> Childs;
        Event<IActionable*> Listeners;
        bool FlaggedForNotification = false;
    };

    Node& CreateNewNode(const std::string& path);
    Node& NodeAt(const std::string& path);
    static Node& GetRoot(Node& node) { return node.Parent ? GetRoot(*node.Parent) : node; }

    void RefreshPending();

    std::map<std::string, Node> nodes;
    std::vector<std::string> pendingRefreshes;
    // Gone once it has run, or once a restart has emptied the queue of background work.
    std::weak_ptr<void> queuedRefresh;
};

} // namespace glimmets
