/*
 * Checks the binary encodings against fixed bytes and against damaged input: BSON documents,
 * digests, Base64 and the little-endian reader and writer. One document holding many kinds of
 * value is encoded, compared as hex, read back and then cut or altered byte by byte. Damaged input
 * has to end in FormatError or, where the bytes still make sense, in some other document. Lists
 * inside a BSON document can also be walked entry by entry without decoding the whole.
 */
#include "engine/core/Errors.h"
#include "engine/io/Binary.h"
#include "engine/io/Bson.h"
#include "engine/io/Digest.h"

#include <gtest/gtest.h>

#include <array>

namespace engine
{
namespace
{

// Members keep the order given here, and the expected bytes below depend on it. The 7 appears as a
// 32-bit and as a 64-bit integer, the binary value also in its empty form, and the date lies
// before 1970.
Json EveryKind()
{
    return Json::Object{{"z", "h\xC3\xA9"},
                        {"i", 7},
                        {"l", std::int64_t{7}},
                        {"d", 0.5},
                        {"n", nullptr},
                        {"a", Json::Array{true, Json::Object{{"k", 1}}}},
                        {"b", Json::Binary{0, 255}},
                        {"e", Json::Binary{}},
                        {"t", Json::Date{-1000}}};
}

TEST(BsonTest, MatchesAnIndependentEncoderAndReadsBack)
{
    // From Python's bson.encode.
    const std::string encoded = Bson::Encode(EveryKind());
    // The leading 68000000 is the total length, 104 in little-endian order, counting itself and
    // the closing zero. The date near the end, 18fc followed by ff bytes, is -1000 as a signed
    // 64-bit number.
    EXPECT_EQ(Digest::ToHex(encoded), "68000000027a000400000068c3a90010690007000000126c0007000000000000000164000000"
                                      "00000000e03f0a6e0004610018000000083000010331000c000000106b000100000000000562"
                                      "00020000000000ff056500000000000009740018fcffffffffffff00");
    EXPECT_EQ(Bson::Decode(encoded), EveryKind());
    // The value 7 would fit into 32 bits, so this shows that the stored type decides the kind and
    // not the size of the number.
    EXPECT_EQ(Bson::Decode(encoded).At("l").GetKind(), Json::Kind::Int64);
}

TEST(BsonTest, DamagedDataIsAFormatErrorOrAnotherDocument)
{
    const std::string encoded = Bson::Encode(EveryKind());
    // Cutting anywhere, even just before the closing zero, has to be noticed.
    for (std::size_t length = 0; length < encoded.size(); ++length)
        EXPECT_THROW(Bson::Decode(encoded.substr(0, length)), FormatError);

    int refused = 0;
    for (std::size_t at = 0; at < encoded.size(); ++at)
    {
        std::string damaged = encoded;
        // A changed byte may hit a length or type, which is refused, or a letter of a string,
        // which merely gives another text. An exception other than FormatError leaves the try
        // block and fails the test.
        damaged[at] = '\x7e';
        try
        {
            Bson::Decode(damaged);
        }
        catch (const FormatError&)
        {
            ++refused;
        }
    }
    // Guards against a decoder that accepts nearly anything: more than 30 of the 104 positions
    // have to be refused.
    EXPECT_GT(refused, 30);
}

TEST(BsonTest, DepthIsBounded)
{
    // The innermost empty object counts as a level too, so the loop ends with MaxDepth + 1 nested
    // objects.
    Json nested = Json::Object();
    for (int level = 0; level < Bson::MaxDepth; ++level)
        nested = Json::Object{{"x", nested}};
    EXPECT_THROW(Bson::Decode(Bson::Encode(nested)), FormatError);
}

TEST(BsonTest, ListsLeftOutAreReadInPlaceEntryByEntry)
{
    // Holds one member of each kind that is expected to be read in place: string, 32-bit integer,
    // 64-bit integer and binary. The value 1 << 40 does not fit into 32 bits, so a truncated read
    // would show.
    const Json entry = Json::Object{{"s", "abc"}, {"i", 7}, {"l", std::int64_t{1} << 40}, {"b", Json::Binary{1, 2}}};
    const Json document = Json::Object{{"api", "save"},
                                       {"list", Json::Array{entry, Json::Object{{"d", 0.5}}, Json::Object()}},
                                       {"kept", Json::Object{{"list", Json::Array{1}}}},
                                       {"odd", Json::Array{entry, 3}},
                                       {"text", "not a list"}};
    const std::string encoded = Bson::Encode(document);
    const std::string_view leftOut[] = {"list", "odd", "text"};

    // Only top-level arrays are left out; a member of the same name that is no array, or is nested, is kept.
    Json kept = document;
    kept.Remove("list");
    kept.Remove("odd");
    EXPECT_EQ(Bson::Decode(encoded, leftOut), kept);
    EXPECT_EQ(Bson::FindString(encoded, "api"), "save");
    // A member that exists but is no string gives the same empty result as a missing one would.
    EXPECT_EQ(Bson::FindString(encoded, "list"), "");

    EXPECT_EQ(Bson::CountEntries(encoded, "list"), 3u);
    // A missing list counts as empty, whereas a member that is no array, or an array with an entry
    // that is no object, gives no count at all.
    EXPECT_EQ(Bson::CountEntries(encoded, "absent"), 0u);
    EXPECT_EQ(Bson::CountEntries(encoded, "odd"), std::nullopt);
    EXPECT_EQ(Bson::CountEntries(encoded, "text"), std::nullopt);

    std::vector<std::vector<Bson::Field>> read;
    std::vector<Json> whole;
    std::array<Bson::Field, 4> fields;
    Bson::ForEachEntry(encoded, "list", fields, [&](std::span<const Bson::Field> members, std::string_view bytes) {
        // The span does not own its fields, so they are copied out before the callback returns;
        // the entry's bytes are likewise decoded on the spot.
        read.emplace_back(members.begin(), members.end());
        whole.push_back(Bson::Decode(bytes));
    });
    ASSERT_EQ(read.size(), 3u);
    ASSERT_EQ(read[0].size(), 4u);
    EXPECT_EQ(read[0][0].key, "s");
    EXPECT_EQ(read[0][0].kind, Json::Kind::String);
    EXPECT_EQ(read[0][0].bytes, "abc");
    EXPECT_EQ(read[0][1].kind, Json::Kind::Int32);
    EXPECT_EQ(read[0][1].integer, 7);
    EXPECT_EQ(read[0][2].kind, Json::Kind::Int64);
    EXPECT_EQ(read[0][2].integer, std::int64_t{1} << 40);
    EXPECT_EQ(read[0][3].kind, Json::Kind::Binary);
    EXPECT_EQ(read[0][3].bytes, std::string_view("\x01\x02", 2));
    // An entry that holds a kind which is not read in place is read as none, and each entry's bytes decode to it.
    EXPECT_TRUE(read[1].empty());
    EXPECT_TRUE(read[2].empty());
    EXPECT_EQ(whole, (std::vector<Json>{entry, Json::Object{{"d", 0.5}}, Json::Object()}));

    // An entry with more members than there is room for is read as none, for its caller to decode whole.
    std::array<Bson::Field, 3> fewer;
    std::vector<std::size_t> counts;
    Bson::ForEachEntry(encoded, "list", fewer, [&](std::span<const Bson::Field> members, std::string_view) {
        counts.push_back(members.size());
    });
    // The callback still runs once for each entry. The first has four members for three places,
    // the second holds a double, and the third is empty anyway.
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 0, 0}));

    // Cuts that fall behind the list are refused as well, so the count does not stop checking once
    // the list has been read.
    for (std::size_t length = 0; length < encoded.size(); ++length)
        EXPECT_THROW(Bson::CountEntries(encoded.substr(0, length), "list"), FormatError);
}

TEST(DigestTest, GivesThePublishedValues)
{
    EXPECT_EQ(Digest::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Digest::HmacSha256("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(DigestTest, Base64IsPaddedAndStrict)
{
    // The lengths 0 to 3 go through each padding case: one byte over needs two = signs, two bytes
    // need one, and three need none.
    for (const auto& [data, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}})
    {
        EXPECT_EQ(Digest::ToBase64(data), text);
        EXPECT_EQ(Digest::FromBase64(text), data);
    }
    // Missing padding, too much of it, padding before further data and a character outside the
    // alphabet.
    for (const char* text : {"Zg", "Z===", "====", "Zg=a", "Z!9v"})
        EXPECT_THROW(Digest::FromBase64(text), FormatError) << text;
}

TEST(BinaryTest, IsLittleEndianAndAShortReadEndsTheData)
{
    BinaryWriter writer;
    writer.WriteInt32(-2);
    writer.WriteString("ab");
    // A string is written as its 32-bit length and then its bytes, without a closing zero:
    // 02000000 and 6162.
    EXPECT_EQ(Digest::ToHex(AsText(writer.Buffer())), "feffffff020000006162");

    BinaryReader reader(writer.Buffer());
    EXPECT_EQ(reader.ReadInt32(), -2);
    // Six bytes are left where eight are needed. The failed read uses them up, so the reader is at
    // its end afterwards instead of offering them to a smaller read.
    EXPECT_THROW(reader.ReadInt64(), FormatError);
    EXPECT_TRUE(reader.AtEnd());
}

} // namespace
} // namespace engine
