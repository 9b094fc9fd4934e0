/*
 * Runs the nodes of the cheat tree and keeps their links. A parent owns its children through
 * shared pointers, and a child points back with a raw one, which AddChild sets. Children from an
 * extractor are made on first use. A command that finishes is reported to CheatRegistrar, which
 * puts its path into the history.
 */
#include "game/devtools/cheats/CheatItem.h"

#include "engine/core/Culture.h"
#include "game/devtools/cheats/CheatRegistrar.h"

namespace glimmets::Cheats
{
CheatItem::CheatItem(std::string displayName, bool showParentInHistory, std::function<void()> command)
    : displayName(std::move(displayName)), showParentInHistory(showParentInHistory), commandAction(std::move(command))
{
}

int CheatItem::Depth() const
{
    // A history row has no parent; 1 puts it level with the root's own children, without an
    // indent.
    if (isHistory)
        return 1;
    return parent ? parent->Depth() + 1 : 0;
}

const std::string& CheatItem::Path()
{
    // The path is built once, so a node must be in its place before the first call; a later rename
    // does not show in it. The root's empty name is skipped, which gives "Player/Level" rather
    // than "/Player/Level".
    if (!cachedPath)
        cachedPath = parent && !parent->displayName.empty() ? parent->Path() + "/" + displayName : displayName;
    return *cachedPath;
}

void CheatItem::Execute()
{
    if (IsFolder())
    {
        expanded = !expanded;
        return;
    }
    if (commandMethodInfo)
        commandMethodInfo();
    else
        commandAction();
    CheatRegistrar::OnExecuted(*this);
}

std::shared_ptr<CheatItem> CheatItem::AsHistoryItem()
{
    if (cachedHistorySubstitute)
        return cachedHistorySubstitute;

    const auto substitute = std::make_shared<CheatItem>(displayName, showParentInHistory, commandAction);
    substitute->isHistory = true;
    substitute->commandMethodInfo = commandMethodInfo;
    // Taken from this node, so the row of "Shortcuts/Battle/M1" shows "Battle/M1" and still
    // records the full path.
    substitute->cachedPath = Path();
    substitute->valueExtractor = valueExtractor;
    if (showParentInHistory && parent)
    {
        substitute->displayName = parent->displayName + "/" + displayName;
        if (!valueExtractor)
            substitute->valueExtractor = parent->valueExtractor;
    }
    return cachedHistorySubstitute = substitute;
}

std::string CheatItem::ExtractValue() const
{
    return valueExtractor ? valueExtractor() : "";
}

void CheatItem::ExtractChildren()
{
    if (!childrenExtractor)
        return;
    List extracted = childrenExtractor();
    // Cleared before the loop, because AddChild calls ExtractChildren again and would otherwise
    // run the extractor without end.
    childrenExtractor = nullptr;
    for (std::shared_ptr<CheatItem>& child : extracted)
        AddChild(std::move(child));
}

int CheatItem::ChildrenCount()
{
    ExtractChildren();
    return static_cast<int>(children.size());
}

std::shared_ptr<CheatItem> CheatItem::Item(int index)
{
    if (index < 0 || index >= ChildrenCount())
        throw OutOfRangeError(fmt::format("The cheat folder '{}' has no child {}", Path(), index));
    return children[index];
}

void CheatItem::AddChild(std::shared_ptr<CheatItem> item)
{
    ExtractChildren();
    item->parent = this;
    children.push_back(std::move(item));
}

std::shared_ptr<CheatItem> CheatItem::FindChildByName(std::string_view name)
{
    ExtractChildren();
    const auto found = std::ranges::find(children, name, &CheatItem::displayName);
    return found == children.end() ? nullptr : *found;
}

void CheatItem::SortAllChildren()
{
    std::ranges::stable_sort(children, CollatedLess(), &CheatItem::displayName);
    for (const std::shared_ptr<CheatItem>& child : children)
        child->SortAllChildren();
}
} // namespace glimmets::Cheats
