/*
 * Checks the platform's version against a minimum by comparing their lists of numbers.
 */
#include "game/net/version/MinimumEngineVersionChecker.h"

#include "engine/core/Parse.h"
#include "engine/platform/Platform.h"

namespace glimmets::MinimumEngineVersionChecker
{
namespace
{
constexpr std::string_view MinimumVersion = "1.0.0";
}

std::vector<int> GetValues(std::string_view text)
{
    std::vector<int> values;
    for (size_t start = 0; start <= text.size();)
    {
        // The letters separate numbers just as dots do: "1.0.0f3" gives 1, 0, 0, 3.
        const size_t end = std::min(text.find_first_of(".pfdrb", start), text.size());
        values.push_back(engine::ParseInt(text.substr(start, end - start)));
        start = end + 1;
    }
    return values;
}

bool CheckIsValid()
{
    // Compared from the left, so 1, 0, 0, 3 ranks above 1, 0, 0.
    return GetValues(engine::Platform::VersionName()) >= GetValues(MinimumVersion);
}

} // namespace glimmets::MinimumEngineVersionChecker
