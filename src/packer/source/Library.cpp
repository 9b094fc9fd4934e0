/*
 * Sorts the content's documents into constants and descriptions, then looks descriptions up by
 * path for expansion. The constructor resolves the constants first, because Add needs them to work
 * out the names and families of the other documents. Add records one Description per combination
 * of family variables, all sharing one source node but each with its own scope. Find, KindOf and
 * Expand then only read what was recorded.
 */
#include "packer/source/Library.h"

#include "packer/Problems.h"
#include "packer/source/Expander.h"

namespace packer
{
namespace
{

// Bounds the walk in KindOf, so that documents which extend each other in a circle still come to
// an end.
constexpr int longestAncestry = 64;

/// Copies the family's variables out of the scopes of the loops that made them.
std::shared_ptr<const Scope> KeepVariables(const Node& family, const Scope& member, const Scope& constants)
{
    auto scope = std::make_shared<Scope>(&constants);
    for (const Node& variable : family.Items())
    {
        std::string names = variable.Key();
        std::erase(names, ' ');
        // The key "x, y" has become "x,y" and yields "x" and "y". Without a comma, npos + 1 wraps
        // to 0, so both halves are the whole name.
        for (const std::string& name : {names.substr(0, names.find(',')), names.substr(names.find(',') + 1)})
            scope->Define(name, *member.Find(name));
    }
    return scope;
}

// A member of `assets` is a document of that name, with those of its holder's keys that it lacks.
Node WithSharedKeys(Node member, const Node& holder)
{
    if (!member.IsMap())
        member.Fail("a document must be a map");
    // Set before the holder's keys are copied, so that the holder's own `asset` cannot take the
    // place of the member's name.
    member.Set("asset", Node::Text(member.Key(), member.Where()));
    for (const Node& shared : holder.Items())
        if (!member.Has(shared.Key()))
            member.Set(shared.Key(), shared);
    return member;
}

} // namespace

Library::Library(std::vector<Node> documents, Problems& problems)
{
    std::vector<Node> constantMembers;
    std::erase_if(documents, [&](Node& document) {
        if (!document.IsMap() || document["kind"] != Node::Text("constants"))
            return false;
        // Removed so that `kind` does not become a constant itself.
        document.Take("kind");
        std::ranges::move(document.Items(), std::back_inserter(constantMembers));
        return true;
    });
    DefineConstants(std::move(constantMembers), problems);
    for (Node& document : documents)
        problems.Guard(document.Where(), [&, source = &document] { Add(std::move(*source)); });
}

/// Constants may build on one another in any order, so each round defines those that can be worked out by then.
void Library::DefineConstants(std::vector<Node> pending, Problems& problems)
{
    const auto define = [&](const Node& constant) {
        if (const Node* earlier = constants->Find(constant.Key()))
            constant.Fail(fmt::format("'{}' is already defined at {}", constant.Key(), earlier->Where().ToString()));
        // No document has been added yet when this runs, so a constant can build on other
        // constants but not on a description.
        constants->Define(constant.Key(), Expander(*this, "").Expand(constant, *constants));
    };
    // Failures of the rounds stay in this local object, since they may only mean that a needed
    // constant comes later in the list.
    Problems notYet;
    // Given a, b, c where a needs b and b needs c, the rounds define c, then b, then a. A round
    // that defines nothing ends the loop.
    while (std::erase_if(pending, [&](const Node& each) { return notYet.Guard(each.Where(), [&] { define(each); }); }))
    {
    }
    // What is left cannot be resolved, or repeats a name, so it is tried once more to report the
    // failure to the caller's problems.
    for (const Node& constant : pending)
        problems.Guard(constant.Where(), [&] { define(constant); });
}

void Library::Add(Node document)
{
    if (!document.IsMap())
        document.Fail("a document must be a map");
    // Taking `assets` out leaves just the keys that the members share.
    if (std::optional<Node> members = document.Take("assets"))
    {
        for (Node& member : members->Items())
            Add(WithSharedKeys(std::move(member), document));
        return;
    }
    const auto source = std::make_shared<const Node>(std::move(document));
    const Node& family = (*source)["family"];
    const std::string name = (*source)["asset"].TextOr(std::filesystem::path(source->Where().file).stem());
    ForEachCombination(family, *constants, [&](const Scope& scope) {
        const std::string path = AssetPathIn(source->Where(), Substitute(name, scope, source->Where()).AsText());
        // The index is that of the description pushed next, so this line must come first.
        // Positions stay valid while the vector grows, and several documents may have one path.
        indexByPath.emplace(path, descriptions.size());
        descriptions.push_back({.path = path,
                                .kind = (*source)["kind"].TextOr(""),
                                .isPiece = (*source)["piece"].BoolOr(source->Has("params")),
                                .source = source,
                                .scope = KeepVariables(family, scope, *constants)});
    });
}

const Description& Library::Find(const std::string& path, const Place& from, std::string_view preferredKind) const
{
    // From "ui/menu.yaml", the path "button" is tried as "ui/button" and then as "button".
    for (const std::string& candidate : {AssetPathIn(from, path), path})
    {
        const auto [first, end] = indexByPath.equal_range(candidate);
        if (first == end)
            continue;
        // Without a match, which includes an empty preferredKind, the document added first wins.
        const auto preferred = std::find_if(first, end, [&](const auto& entry) {
            const std::string& kind = descriptions[entry.second].kind;
            return (kind.empty() ? "template" : kind) == preferredKind;
        });
        return descriptions[(preferred == end ? first : preferred)->second];
    }
    throw PackError(from, fmt::format("there is no document '{}'", path));
}

std::string Library::KindOf(const Description& description) const
{
    const Description* current = &description;
    for (int i = 0; i < longestAncestry && current->kind.empty(); ++i)
    {
        // With several bases, the first one decides the kind.
        const Node& extended = (*current->source)["extends"];
        const Node& base = extended.IsList() && extended.Size() > 0 ? extended.Items()[0] : extended;
        if (!base.IsText())
            break;
        current = &Find(Substitute(base.AsText(), *current->scope, base.Where()).AsText(), base.Where());
    }
    return current->kind.empty() ? "template" : current->kind;
}

Node Library::Expand(const Description& description) const
{
    return Expander(*this, KindOf(description)).Expand(description);
}

std::string AssetPathIn(const Place& file, const std::string& name)
{
    // In "ui/menu.yaml", "../icons/a" becomes "icons/a", and so does "/icons/a".
    const std::string path = name.starts_with('/') ? name.substr(1) : file.Folder() + name;
    return std::filesystem::path(path).lexically_normal().generic_string();
}

} // namespace packer
