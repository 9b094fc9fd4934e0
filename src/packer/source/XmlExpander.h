#pragma once

#include "packer/source/Expression.h"

namespace packer
{

class SourceTree;

/// One XML document that a source file gives.
struct ExpandedXml
{
    std::string path;
    std::string text;
    /// The attribute values that are asset ids with an extension.
    std::vector<Node> assetIds;
};

/// Checks an XML file and expands its `$(expressions)` and its <for>, <if>, <use> and <family> elements. A file whose
/// root is <piece> gives no document.
std::vector<ExpandedXml> ExpandXml(const std::string& file, const SourceTree& sources, const Scope& constants);

} // namespace packer
