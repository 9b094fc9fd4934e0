// One node of the cheat menu's tree: a command, which may show a value, or a folder.
#pragma once

#include "game/Prelude.h"

namespace glimmets::Cheats
{
class CheatItem
{
public:
    using List = std::vector<std::shared_ptr<CheatItem>>;
    using ValueExtractorDelegate = std::function<std::string()>;
    using ChildrenExtractorDelegate = std::function<List()>;
    /// A declared cheat function.
    using Method = void (*)();

    /// Without a command, the node is a folder.
    CheatItem(std::string displayName, bool showParentInHistory, std::function<void()> command = {});

    Event<> OnChanges;

    const std::string& DisplayName() const { return displayName; }
    void SetDisplayName(std::string value) { displayName = std::move(value); }
    bool Expanded() const { return expanded; }
    void SetExpanded(bool value) { expanded = value; }
    bool ShowParentInHistory() const { return showParentInHistory; }
    void SetShowParentInHistory(bool value) { showParentInHistory = value; }
    /// Null for the root and for a history row.
    CheatItem* Parent() const { return parent; }
    int Depth() const;
    bool IsHistory() const { return isHistory; }
    bool IsFolder() const { return !commandMethodInfo && !commandAction; }
    /// The names from the top down, joined with "/".
    const std::string& Path();
    std::string DisplayValue() const { return ExtractValue(); }

    // Each kind of command replaces the other.
    void SetCommand(Method method)
    {
        commandMethodInfo = method;
        commandAction = nullptr;
    }
    void SetCommand(std::function<void()> command)
    {
        commandAction = std::move(command);
        commandMethodInfo = nullptr;
    }
    void SetValueExtractor(ValueExtractorDelegate extractor) { valueExtractor = std::move(extractor); }
    void SetChildrenExtractor(ChildrenExtractorDelegate extractor) { childrenExtractor = std::move(extractor); }

    /// Runs the command and records it in the history; a folder opens or closes instead.
    void Execute();
    void NotifyChanges() { OnChanges(); }
    /// The row that stands for this node at the top of the menu.
    std::shared_ptr<CheatItem> AsHistoryItem();
    std::string ExtractValue() const;

    /// Appends the children of the extractor, which runs only once. Every use of the children does this first.
    void ExtractChildren();
    int ChildrenCount();
    std::shared_ptr<CheatItem> Item(int index);
    void AddChild(std::shared_ptr<CheatItem> item);
    std::shared_ptr<CheatItem> FindChildByName(std::string_view name);
    /// Sorts the whole subtree by name; children that an extractor makes later keep their order.
    void SortAllChildren();

private:
    std::string displayName;
    bool expanded = false;
    CheatItem* parent = nullptr;
    std::optional<std::string> cachedPath;
    bool showParentInHistory;
    bool isHistory = false;
    std::shared_ptr<CheatItem> cachedHistorySubstitute;
    Method commandMethodInfo = nullptr;
    std::function<void()> commandAction;
    ValueExtractorDelegate valueExtractor;
    ChildrenExtractorDelegate childrenExtractor;
    List children;
};
} // namespace glimmets::Cheats
