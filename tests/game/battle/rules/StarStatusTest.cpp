/*
 * Checks that std::hash of a star status reads its three flags as decimal digits, first flag
 * leading, so true, false, true gives 101.
 */
#include "game/battle/rules/StarStatus.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

TEST(StarStatusTest, TheHashReadsTheFlagsAsTheDigitsOfAThreeDigitNumber)
{
    const std::pair<StarStatus, size_t> cases[] = {
        {StarStatus::None, 0}, {{true, false, true}, 101}, {{false, true, false}, 10}, {StarStatus::All, 111}};
    for (const auto& [stars, hash] : cases)
        EXPECT_EQ(std::hash<StarStatus>{}(stars), hash) << stars.GetCommaSeparatedValues();
}

} // namespace
} // namespace glimmets
