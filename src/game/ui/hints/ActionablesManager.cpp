/*
 * Keeps the hint tree, and tells listeners when the hints below them start or stop applying.
 * Modules add their nodes at start-up through Initialize. A refresh runs in two passes:
 * Node::Refresh re-evaluates hints and flags the changed nodes and their ancestors, then
 * FindBestActionable walks down from the root, notifies flagged nodes and clears the flags.
 * RefreshAfterUpdates gathers paths for one background task that does the same later.
 */
#include "game/ui/hints/ActionablesManager.h"

#include "game/devtools/cheats/Cheat.h"
#include "game/foundation/BackgroundTaskManager.h"

namespace glimmets
{

namespace
{

using Modules = std::multimap<ActionableModule::Order, void (*)()>;

class PendingRefresh : public BackgroundTaskManager::Task
{
public:
    explicit PendingRefresh(Callback run) : Task(EPriority::Normal), run(std::move(run)) {}
    bool Update() override
    {
        run();
        return true;
    }

private:
    Callback run;
};

#if GLIMMETS_DEVELOPER
void CheatLogActionables()
{
    Log::Info(ActionablesManager::Instance().CheatOutputActionables());
}
#endif

} // namespace

CHEAT("Info/Actionables Tree", CheatLogActionables);

ActionableModule::ActionableModule(Order order, void (*initialize)())
{
    // Modules register during static construction, whose order across source files is unspecified;
    // the multimap sorts them by Order.
    Immortal<Modules>().emplace(order, initialize);
}

void ActionableModule::InitializeModules()
{
    for (const auto& [order, initialize] : Immortal<Modules>())
        initialize();
}

void ActionablesManager::Initialize()
{
    ActionableModule::InitializeModules();
}

// Missing ancestors are made by recursion, without a hint: for "root/a" in an empty tree, "root/a"
// comes first, then "root", which has no separator and ends it. A parent with its own hint must
// therefore be added before its children, or its path is taken. The raw Parent and Childs pointers
// rely on std::map never moving its elements.
void ActionablesManager::AddNode(const std::string& path, std::shared_ptr<IActionable> actionable)
{
    Node& node = CreateNewNode(path);
    node.Actionable = std::move(actionable);
    const size_t cut = path.rfind(pathSeparator);
    if (cut == std::string::npos)
        return;
    const std::string parentPath = path.substr(0, cut);
    if (!nodes.contains(parentPath))
        AddNode(parentPath, nullptr);
    node.Parent = &NodeAt(parentPath);
    node.Parent->Childs.push_back(&node);
}

ActionablesManager::Node& ActionablesManager::CreateNewNode(const std::string& path)
{
    const auto [entry, isNew] = nodes.try_emplace(path);
    if (!isNew)
        throw ArgumentError("There is a hint node at " + path + " already");
    return entry->second;
}

ActionablesManager::Node& ActionablesManager::NodeAt(const std::string& path)
{
    const auto found = nodes.find(path);
    if (found == nodes.end())
        throw KeyNotFoundError("There is no hint node at " + path);
    return found->second;
}

void ActionablesManager::RegisterToNode(const std::string& path, const Handler& handler)
{
    Node& node = NodeAt(path);
    node.Listeners += handler;
    // Passing false leaves the flags alone, so a registration does not swallow a notification due
    // to other listeners.
    handler(node.FindBestActionable(false));
}

void ActionablesManager::UnregisterFromNode(const std::string& path, const Handler& handler)
{
    NodeAt(path).Listeners -= handler;
}

void ActionablesManager::Refresh(const std::string& path)
{
    // The walk starts at the root because flagged ancestors lie above this path, and their best
    // hint may come from another branch.
    if (Node& node = NodeAt(path); node.Refresh())
        GetRoot(node).NotifyAllFlagged();
}

void ActionablesManager::RefreshAfterUpdates(const std::string& path)
{
    NodeAt(path); // a wrong path throws here, at its caller
    if (std::ranges::find(pendingRefreshes, path) == pendingRefreshes.end())
        pendingRefreshes.push_back(path);
    // While the task is alive it will pick up the path just added. If the queue dropped it, the
    // weak pointer has expired and a new task takes over the waiting paths.
    if (!queuedRefresh.expired())
        return;
    const auto task = std::make_shared<PendingRefresh>(Callback{this, &ActionablesManager::RefreshPending});
    queuedRefresh = task;
    BackgroundTaskManager::Instance().EnqueueTask(task);
}

void ActionablesManager::RefreshPending()
{
    // Reset before the loop, so that a request made by a listener queues a new task. The exchange
    // keeps such a request from altering the list being walked.
    queuedRefresh.reset();
    for (const std::string& path : std::exchange(pendingRefreshes, {}))
        Refresh(path);
}

bool ActionablesManager::Node::Refresh()
{
    if (Actionable)
    {
        // The comparison works only if HasActionable returns a value cached by the last Refresh. A
        // new message or priority alone raises no flag.
        const bool applied = Actionable->HasActionable();
        Actionable->Refresh();
        FlaggedForNotification = Actionable->HasActionable() != applied;
    }
    else
    {
        for (Node* child : Childs)
            FlaggedForNotification |= child->Refresh();
    }
    if (FlaggedForNotification)
        for (Node* above = Parent; above; above = above->Parent)
            above->FlaggedForNotification = true;
    return FlaggedForNotification;
}

IActionable* ActionablesManager::Node::FindBestActionable(bool notifyIfFlagged)
{
    IActionable* best = Actionable && Actionable->HasActionable() ? Actionable.get() : nullptr;
    for (Node* child : Childs)
    {
        IActionable* found = child->FindBestActionable(notifyIfFlagged);
        // The strict comparison keeps the earlier hint on a tie: the node's own first, then
        // children in the order they were added.
        if (found && (!best || best->Priority() < found->Priority()))
            best = found;
    }
    // The children have already been notified by now, so deeper listeners hear first. The flag is
    // cleared before the call, so one raised by a listener is not lost.
    if (notifyIfFlagged && std::exchange(FlaggedForNotification, false))
        Listeners(best);
    return best;
}

size_t ActionablesManager::CheatGetTotalListeners() const
{
    size_t total = 0;
    for (const auto& [path, node] : nodes)
        total += node.Listeners.Count();
    return total;
}

std::string ActionablesManager::CheatOutputActionables() const
{
    std::string listing = fmt::format("Total Listeners: {0}\n", CheatGetTotalListeners());
    for (const auto& [path, node] : nodes)
        listing += fmt::format("{:<40}{}\n", path, node.Listeners ? std::to_string(node.Listeners.Count()) : "");
    return listing;
}

} // namespace glimmets
