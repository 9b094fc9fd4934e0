/*
 * Holds number and text formatting, strict parsing and Unicode string helpers to exact expected
 * results. Most checks are tables of input and expected text, walked by a loop that prints the
 * failing input, so a new case is one more row. Malformed text is expected to raise FormatError, a
 * number too large for its type OutOfRangeError, and an argument that makes no sense, such as an
 * unknown culture, ArgumentError.
 */
#include "engine/core/Format.h"

#include "engine/core/Errors.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Format, WritesNumbers)
{
    // An empty format gives a float at most seven significant digits, so 0.1f + 0.2f reads 0.3.
    // Halves round away from zero, and on the decimal reading of the value: 2.675f is stored
    // slightly below 2.675 and still gives 2.68. A negative that rounds to zero loses its sign, as
    // -0.001 does under F1, while -0.25 under F4 keeps it.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {{1.5f, "", "1.5"},
                                                                          {0.1f + 0.2f, "", "0.3"},
                                                                          {1.0f / 3, "", "0.3333333"},
                                                                          {12345678.f, "", "1.234568E+07"},
                                                                          {0.0001f, "", "0.0001"},
                                                                          {0.00001f, "", "1E-05"},
                                                                          {-0.0f, "", "0"},
                                                                          {1000, "", "1000"},
                                                                          {INT64_MIN, "", "-9223372036854775808"},
                                                                          {2.5f, "F0", "3"},
                                                                          {-2.5, "N0", "-3"},
                                                                          {2.675f, "F2", "2.68"},
                                                                          {-0.25f, "F4", "-0.2500"},
                                                                          {-0.001, "F1", "0.0"},
                                                                          {0.05, "F1", "0.1"},
                                                                          {999999.5, "N0", "1,000,000"},
                                                                          {1234, "N", "1,234.00"},
                                                                          {0, "N0", "0"},
                                                                          {7, "D2", "07"},
                                                                          {-7, "D3", "-007"},
                                                                          {255, "x4", "00ff"},
                                                                          {0.1255, "P1", "12.6 %"},
                                                                          {5, "00", "05"},
                                                                          {1.5, "0.##", "1.5"},
                                                                          {2.0, "0.##", "2"},
                                                                          {0.0, "0.##", "0"},
                                                                          {12345.678, "#,0.0#", "12,345.68"},
                                                                          {0.5, "0%", "50%"},
                                                                          {NAN, "F2", "NaN"},
                                                                          {false, "", "False"}};
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(ToText(value, format), expected) << format;
}

TEST(Format, FillsPlaceholders)
{
    // Doubled braces stand for one literal brace, so argument 0 comes out as "{  7}". Width counts
    // characters and not bytes: "é" takes two bytes in UTF-8 but still gets two spaces to fill
    // three columns. A negative width aligns left, and an empty optional prints nothing.
    EXPECT_EQ(Format("{1}{{{0,3}}}[{2,-3}]{1}{3}", 7, "a", "é", std::optional<int>()), "a{  7}[é  ]a");
    // With a single argument, index 1 is out of range; the others are unclosed or stray braces, an
    // index that is no plain number, an excessive width and a format letter that integers do not
    // have.
    for (const char* bad : {"{1}", "{0", "}", "{x}", "{-1}", "{0,99999999}", "{0:Q}"})
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(Format, FollowsTheCulture)
{
    EXPECT_EQ(Format(Culture::FromName("de-DE"), "{0:N1}", 1234.5), "1.234,5");
    // The culture decides the space before the percent sign: without one, the table above expects
    // "12.6 %".
    EXPECT_EQ(Format(Culture::FromName("en-US"), "{0:P0}", 0.5), "50%");
    EXPECT_THROW(Culture::FromName("LOCALE_ID"), ArgumentError);
    EXPECT_THROW(Culture::FromName("qq-QQ"), ArgumentError);

    std::vector<std::string> words = {"b", "Zed", "A", "é", "a"};
    // Collation puts "é" between "b" and "Zed" and lower case before upper; plain byte order would
    // give "A Zed a b é".
    std::ranges::sort(words, CollatedLess());
    EXPECT_EQ(Strings::Join(" ", words), "a A b é Zed");
}

TEST(Parse, IsStrict)
{
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // Group separators and an exponent are accepted together: -1000.5 times 10 is -10005.
    EXPECT_EQ(ParseFloat("-1,000.5e1"), -10005.f);
    EXPECT_TRUE(ParseBool(" TRUE "));
    for (const char* bad : {"", "1.5", "1x", "+-1", "0x10", "1 2"})
        EXPECT_THROW(ParseInt(bad), FormatError) << bad;
    // One more than the largest 32-bit integer is well-formed text, hence a range error and not a
    // format error.
    EXPECT_THROW(ParseInt("2147483648"), OutOfRangeError);
    EXPECT_THROW(ParseFloat("1.5f"), FormatError);
    EXPECT_THROW(ParseBool("1"), FormatError);
}

TEST(Strings, HandleUnicode)
{
    EXPECT_EQ(Strings::Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    // The no-break space U+00A0 counts as white space here, although it is not ASCII.
    EXPECT_EQ(Strings::Trim("\u00a0 é x\t\n"), "é x");
    // "ß" has no single upper-case counterpart in this mapping and stays, and the invalid byte
    // 0xFF becomes the replacement character.
    EXPECT_EQ(Strings::ToUpper("éß\xff"), "Éß\uFFFD");
    EXPECT_TRUE(Strings::EqualsIgnoreCase("Émile", "éMILE"));
    EXPECT_FALSE(Strings::EqualsIgnoreCase("ab", "a"));
    EXPECT_EQ(Strings::Utf16Length("é😀"), 3);
    // The emoji needs two UTF-16 units, so a limit of 2 would cut it in half after "é"; it is
    // dropped whole instead.
    EXPECT_EQ(Strings::Utf16Truncate("é😀", 2), "é");
}

TEST(Strings, ReplaceEveryOccurrenceOnce)
{
    // The scan runs left to right and goes on behind each match: in "aaa" the first "aa" becomes
    // "b" and the single "a" left over stays, giving "ba".
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"", "ab", "x", ""},      {"abab", "ab", "x", "xx"},
        {"aaa", "aa", "b", "ba"}, {"a\\nb", "\\n", "\n", "a\nb"},
        {"cab", "ab", "", "c"},   {"no match", "z", "y", "no match"},
    };
    for (const auto& [text, from, to, expected] : cases)
        EXPECT_EQ(Strings::Replace(text, from, to), expected) << text;
    // An empty search text would match at each position without moving on, so it is refused.
    EXPECT_THROW(Strings::Replace("text", "", "x"), ArgumentError);
}
