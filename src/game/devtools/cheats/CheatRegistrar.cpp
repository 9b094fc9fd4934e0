/*
 * Turns the declared cheats into one tree on first use and lists its visible rows. InitializeTree
 * walks the markers gathered by Cheat.h and places them through GetItemInTree, which makes the
 * folders on the way. GetVisibleTree puts the history's rows before the open part of the tree, and
 * OnExecuted feeds that history. Tree and history share one State.
 */
#include "game/devtools/cheats/CheatRegistrar.h"

#include "engine/core/Strings.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/cheats/CheatHistory.h"

namespace glimmets::Cheats::CheatRegistrar
{
namespace
{
struct State
{
    std::shared_ptr<CheatItem> root;
    std::optional<CheatHistory> history;
};

RunState<State> state;

CheatHistory& History()
{
    return state->history ? *state->history : state->history.emplace();
}

void AddVisibleRows(CheatItem& folder, CheatItem::List& rows)
{
    for (int index = 0; index < folder.ChildrenCount(); ++index)
    {
        const std::shared_ptr<CheatItem> child = folder.Item(index);
        rows.push_back(child);
        if (child->IsFolder() && child->Expanded())
            AddVisibleRows(*child, rows);
    }
}
} // namespace

void InitializeTree()
{
    if (state->root)
        return;
    // Set before any cheat is placed: GetItemInTree calls InitializeTree again, and the root makes
    // that call return at once.
    state->root = std::make_shared<CheatItem>("", true);
#if GLIMMETS_DEVELOPER
    for (const CheatAttribute& cheat : FindAllMethods<CheatAttribute>())
    {
        const auto item = GetItemInTree(cheat.treePath, true);
        item->SetShowParentInHistory(cheat.showParentInHistory);
        item->SetCommand(cheat.method);
    }
    for (const CheatFolderAttribute& cheat : FindAllMethods<CheatFolderAttribute>())
        GetItemInTree(cheat.treePath, true)->SetChildrenExtractor(cheat.method);
    for (const CheatValueAttribute& cheat : FindAllMethods<CheatValueAttribute>())
    {
        const auto item = GetItemInTree(cheat.treePath, true);
        item->SetShowParentInHistory(cheat.showParentInHistory);
        item->SetCommand(std::function<void()>([method = cheat.method] { method(true); }));
        item->SetValueExtractor([method = cheat.method] { return method(false); });
    }
    // Markers arrive in the order of static initialization, which C++ leaves open between source
    // files; sorting by name gives the menu a steady order.
    state->root->SortAllChildren();
#endif
}

CheatItem::List GetVisibleTree()
{
    InitializeTree();
    CheatItem::List rows;
    for (const std::string& path : History().GetHistory())
    {
        // A path that leads nowhere in this tree is left out. Looking up "Shortcuts/Battle/M1"
        // also makes the children of that folder, even while it is closed.
        if (const auto item = GetItemInTree(path, false))
            rows.push_back(item->AsHistoryItem());
    }
    AddVisibleRows(*state->root, rows);
    return rows;
}

std::shared_ptr<CheatItem> GetItemInTree(std::string_view path, bool forceCreate)
{
    InitializeTree();
    std::shared_ptr<CheatItem> item = state->root;
    for (const std::string& segment : Strings::Split(path, '/'))
    {
        std::shared_ptr<CheatItem> child = item->FindChildByName(segment);
        if (!child && !forceCreate)
            return nullptr;
        if (!child)
        {
            child = std::make_shared<CheatItem>(segment, true);
            item->AddChild(child);
        }
        item = child;
    }
    return item;
}

void OnExecuted(CheatItem& item)
{
    // A history row carries the path of the node it stands for, so both record the same entry.
    History().Push(item.Path());
}
} // namespace glimmets::Cheats::CheatRegistrar
