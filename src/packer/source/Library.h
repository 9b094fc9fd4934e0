#pragma once

#include "packer/source/Expression.h"

namespace packer
{

class Problems;

/// One YAML document as it was written, or one member of a family.
struct Description
{
    /// The asset's path, without an extension.
    std::string path;
    /// Empty when it is left to the document that this one extends.
    std::string kind;
    /// Only there to be used by others, so not packed by itself.
    bool isPiece = false;
    std::shared_ptr<const Node> source;
    /// The family's variables for this member, within the constants.
    std::shared_ptr<const Scope> scope;
};

/// Every YAML document of the content. It expands one into plain values: expressions, loops, conditions and the
/// pieces that it uses. Once built it is only read, so any thread may use it.
class Library
{
public:
    Library(std::vector<Node> documents, Problems& problems);

    const std::vector<Description>& Descriptions() const { return descriptions; }
    const Scope& Constants() const { return *constants; }

    /// The description at a path taken from the folder of `from` or else from the root. Throws when there is none.
    const Description& Find(const std::string& path, const Place& from, std::string_view preferredKind = {}) const;
    std::string KindOf(const Description& description) const;
    Node Expand(const Description& description) const;

private:
    void DefineConstants(std::vector<Node> pending, Problems& problems);
    void Add(Node document);

    std::shared_ptr<Scope> constants = std::make_shared<Scope>();
    std::vector<Description> descriptions;
    std::multimap<std::string, size_t> indexByPath;
};

/// The path that `asset: name` gives in a file: beside the file, or from the root when the name begins with "/".
std::string AssetPathIn(const Place& file, const std::string& name);

} // namespace packer
