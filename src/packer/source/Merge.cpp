/*
 * Overlays one node tree on another in place. Merge replaces the base unless both sides can be
 * treated as maps, and otherwise hands each change to MergeMember, which picks a rule from the
 * spelling of the key and from what the base holds. Those rules lead back into Merge for nested
 * values. Changes are taken by value, so their parts are moved into the base.
 */
#include "packer/source/Merge.h"

namespace packer
{
namespace
{

bool IsChildList(const Node& member)
{
    const std::string& key = member.Key();
    return member.IsList() && (key == "children" || key == "column" || key == "row" || key == "grid");
}

/// A child is written as a map whose one key is its name.
bool IsNamedChild(const Node& item)
{
    return item.IsMap() && item.Size() == 1;
}

bool IsRemoval(const Node& change)
{
    return change.IsBool() && !change.AsBool();
}

void MergeChildren(Node& children, Node changes)
{
    // Only the children that were there at the start are matched, so two new children of one name
    // are both kept. The search restarts from begin() each time because Append may move the items.
    const auto inherited = static_cast<ptrdiff_t>(children.Size());
    std::vector<Node>& items = children.Items();
    for (Node& change : changes.Items())
    {
        const auto same = std::find_if(items.begin(), items.begin() + inherited, [&](const Node& child) {
            return IsNamedChild(change) && IsNamedChild(child) && child.Has(change.Items()[0].Key());
        });
        if (same == items.begin() + inherited)
            children.Append(std::move(change));
        else
            Merge(*same, std::move(change));
    }
    // Merging `Title: false` into the item that holds Title leaves an empty map, which is dropped
    // here. Erasing inside the loop would upset the inherited count.
    std::erase_if(items, [](const Node& child) { return child.IsMap() && child.Size() == 0; });
}

/// The list item that holds the first object of that name, at any depth.
Node* FindDescendant(Node& object, std::string_view name)
{
    if (!object.IsMap())
        return nullptr;
    for (Node& member : object.Items())
    {
        if (!IsChildList(member))
            continue;
        for (Node& child : member.Items())
        {
            if (!IsNamedChild(child))
                continue;
            // A child is checked before its own descendants, and those before its next sibling.
            if (Node* found = child.Has(name) ? &child : FindDescendant(child.Items()[0], name))
                return found;
        }
    }
    return nullptr;
}

void MergeIntoDescendant(Node& base, Node change)
{
    Node* holder = nullptr;
    const std::string path = change.Key().substr(1);
    // "$Panel/Title" finds Panel first and then Title below it. A bare "$" names nothing and fails
    // below.
    for (const auto& name : std::filesystem::path(path))
    {
        holder = FindDescendant(holder ? holder->Items()[0] : base, name.string());
        if (!holder)
            break;
    }
    if (!holder)
        change.Fail(fmt::format("there is no object '{}' to change", path));
    // Wrapping the change under the object's plain name sends it through MergeMember, so `false`
    // can take the object out here too.
    Node changes = Node::Map(change.Where());
    changes.Set(holder->Items()[0].Key(), std::move(change));
    Merge(*holder, std::move(changes));
}

void MergeMember(Node& base, Node change)
{
    std::string key = change.Key();
    if (key.starts_with('$'))
        return MergeIntoDescendant(base, std::move(change));
    if (key.ends_with('+') && change.IsList())
    {
        key.pop_back();
        // A missing list starts out empty, and Append refuses a base value that is neither a list
        // nor null.
        Node& list = base.Has(key) ? *base.Find(key) : base.Set(key, Node::List(change.Where()));
        for (Node& item : change.Items())
            list.Append(std::move(item));
        return;
    }
    // `false` removes only a map or a null. Over a number or a truth value it is an ordinary new
    // value, and a member that the base lacks is stored as it comes.
    Node* existing = base.Find(key);
    if (!existing)
        base.Set(key, std::move(change));
    else if (IsRemoval(change) && (existing->IsMap() || existing->IsNull()))
        base.Take(key);
    else if (IsChildList(*existing) && change.IsList())
        MergeChildren(*existing, std::move(change));
    else
        Merge(*existing, std::move(change));
}

} // namespace

void Merge(Node& base, Node changes)
{
    // Starting from an empty map lets `name+` and `$Name` keys be interpreted rather than copied:
    // `tags+: [a]` over null gives `tags: [a]`.
    if (base.IsNull() && changes.IsMap())
        base.Assign(Node::Map());
    // Null over a map passes this test and changes no members, while null over anything else
    // replaces it.
    if (!base.IsMap() || !(changes.IsMap() || changes.IsNull()))
        return base.Assign(std::move(changes));
    base.SetWhere(changes.Where());
    for (Node& change : changes.Items())
        MergeMember(base, std::move(change));
}

} // namespace packer
