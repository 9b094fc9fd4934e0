#pragma once

#include "packer/source/Library.h"

namespace packer
{

/// Turns what was written into plain values, for one document at a time.
class Expander
{
public:
    /// Where two documents share a path, `use` prefers the one of the given kind.
    Expander(const Library& library, std::string kind) : library(library), kind(std::move(kind)) {}

    Node Expand(const Description& description);
    Node Expand(const Node& node, const Scope& scope);

private:
    void AddItem(Node& list, const Node& item, const Scope& scope);
    void AddMembers(Node& map, const Node& source, const Scope& scope);
    void AddMember(Node& map, const Node& member, const Scope& scope);
    void AddLayer(std::vector<Node>& layers, const Description& description);
    void AddUsedLayers(std::vector<Node>& layers);

    const Library& library;
    std::string kind;
    int depth = 0;
};

} // namespace packer
