/*
 * Feeds blocks of "key = text" lines to the static Localization table and reads them back by key.
 * Keys are stored in upper case and looked up exactly, and a key that is not found comes back as
 * its own text, which is how the cases below recognise lines that were skipped.
 */
#include "engine/core/Localization.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

TEST(Localization, ReadsBlocksOfKeyedTexts)
{
    // A later line replaces an earlier one with the same key, except for keys starting with %,
    // which collect their texts. The empty line before "after" ends the block, while the blank one
    // at the start does not.
    Localization::AddTexts("  \n\t first = One \r\n"
                           "// Commented = no\n"
                           "no equals sign\n"
                           "  Wrapped= Two\\nlines\\n \n"
                           "first = Replaced\n"
                           "%cheer = Hooray\n"
                           "%CHEER = Yay\n"
                           "spaced =\u00a0Wide\u00a0\n"
                           "\r\n"
                           "after = Unread\n");
    // Blanks are trimmed before \n is turned into a line break, so the break at the end of WRAPPED
    // survives.
    const std::pair<const char*, const char*> cases[] = {
        {"FIRST", "Replaced"},      {"first", "first"}, {"WRAPPED", "Two\nlines\n"},
        {"COMMENTED", "COMMENTED"}, {"SPACED", "Wide"}, {"AFTER", "AFTER"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(Localization::Get(key), text) << key;
    // A % key yields one of its texts at each call, so twenty calls together have to produce both.
    std::set<std::string> cheers;
    for (int i = 0; i < 20; ++i)
        cheers.insert(Localization::Get("%CHEER"));
    EXPECT_EQ(cheers, (std::set<std::string>{"Hooray", "Yay"}));
    EXPECT_FALSE(Localization::Exists("NO EQUALS SIGN"));
}

TEST(Localization, PutsThePrefixInsideAGroupKey)
{
    Localization::AddTexts("Name = Plain\n%Cheer = Grouped", "Shop.");
    EXPECT_EQ(Localization::Get("SHOP.NAME"), "Plain");
    // The prefix goes behind the % sign, which has to stay first to mark the group: "%Cheer"
    // becomes "%SHOP.CHEER".
    EXPECT_EQ(Localization::Get("%SHOP.CHEER"), "Grouped");
}
