#pragma once

#include "packer/source/Node.h"

namespace packer
{

/// The texts of all features as one table. A key may be given only once; a key that begins with "%" names a group,
/// and has a list of texts.
class TextTable
{
public:
    static constexpr std::string_view assetPath = "Localization/English";

    void Add(const Node& entry);
    bool Has(const std::string& key) const;
    /// The "KEY = text" lines that the engine reads.
    std::string ToText() const;

private:
    std::map<std::string, Node> entries;
};

} // namespace packer
