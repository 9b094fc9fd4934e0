#include "engine/core/Errors.h"
#include "engine/io/Binary.h"
#include "engine/io/Bson.h"
#include "engine/io/Digest.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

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
    EXPECT_EQ(Digest::ToHex(encoded), "68000000027a000400000068c3a90010690007000000126c0007000000000000000164000000"
                                      "00000000e03f0a6e0004610018000000083000010331000c000000106b000100000000000562"
                                      "00020000000000ff056500000000000009740018fcffffffffffff00");
    EXPECT_EQ(Bson::Decode(encoded), EveryKind());
    EXPECT_EQ(Bson::Decode(encoded).At("l").GetKind(), Json::Kind::Int64);
}

TEST(BsonTest, DamagedDataIsAFormatErrorOrAnotherDocument)
{
    const std::string encoded = Bson::Encode(EveryKind());
    for (std::size_t length = 0; length < encoded.size(); ++length)
        EXPECT_THROW(Bson::Decode(encoded.substr(0, length)), FormatError);

    int refused = 0;
    for (std::size_t at = 0; at < encoded.size(); ++at)
    {
        std::string damaged = encoded;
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
    EXPECT_GT(refused, 30);
}

TEST(BsonTest, DepthIsBounded)
{
    Json nested = Json::Object();
    for (int level = 0; level < Bson::MaxDepth; ++level)
        nested = Json::Object{{"x", nested}};
    EXPECT_THROW(Bson::Decode(Bson::Encode(nested)), FormatError);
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
    for (const auto& [data, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}})
    {
        EXPECT_EQ(Digest::ToBase64(data), text);
        EXPECT_EQ(Digest::FromBase64(text), data);
    }
    for (const char* text : {"Zg", "Z===", "====", "Zg=a", "Z!9v"})
        EXPECT_THROW(Digest::FromBase64(text), FormatError) << text;
}

TEST(BinaryTest, IsLittleEndianAndAShortReadEndsTheData)
{
    BinaryWriter writer;
    writer.WriteInt32(-2);
    writer.WriteString("ab");
    EXPECT_EQ(Digest::ToHex(AsText(writer.Buffer())), "feffffff020000006162");

    BinaryReader reader(writer.Buffer());
    EXPECT_EQ(reader.ReadInt32(), -2);
    EXPECT_THROW(reader.ReadInt64(), FormatError);
    EXPECT_TRUE(reader.AtEnd());
}

} // namespace
} // namespace engine
