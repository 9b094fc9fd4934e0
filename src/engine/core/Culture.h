// How a language writes numbers and orders words. Data always uses the invariant culture; only display uses another.
#pragma once

#include <string>
#include <string_view>

namespace engine
{
struct Culture
{
    std::string name;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string percentPrefix;
    std::string percentSuffix = " %";

    static const Culture& Invariant();
    /// The culture of a language-region code such as "en-US"; throws ArgumentError for an unknown one.
    static Culture FromName(std::string_view name);
};

/// Dictionary order: by letter first, then by accent, then lower case before upper. Negative, zero or positive.
int Collate(std::string_view a, std::string_view b);

/// Dictionary order for sorts and sorted containers.
struct CollatedLess
{
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return Collate(a, b) < 0; }
};
} // namespace engine
