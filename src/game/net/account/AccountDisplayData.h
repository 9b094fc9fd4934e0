#pragma once

#include <string>

namespace glimmets
{

/// The figures by which the player tells one account's progress from another's.
struct AccountDisplayData
{
    std::string ViveRU;
    int PlayerLevel = 0;
    int HardCurrency = 0;
    int SoftCurrency = 0;
};

} // namespace glimmets
