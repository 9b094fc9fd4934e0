/*
 * Turns saved player values into backend documents and back. Reading goes through MakeValue, which
 * picks the class from the numeric type in the document, and then BinaryDecode, which fills that
 * object from the raw bytes. Writing pairs the key and type with what BinaryEncode gives. The
 * template members are defined here and not in the header, so the instantiations at the end decide
 * which value types can be used.
 */
#include "game/publisher/backend/GameData.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <bit>

namespace glimmets
{
namespace
{

static_assert(std::endian::native == std::endian::little, "Numbers are copied to the wire as they lie in memory");

// Enum numbers start at 1, so 11 picks Names[10], "Int64". A number outside the list is given as
// digits, so an error text still shows it.
std::string TypeName(GameDataType type)
{
    constexpr std::array Names{"String", "Binary", "StringJSON", "StringXML", "BinaryBSON", "BinaryAMF", "Boolean",
                               "Int8",   "Int16",  "Int32",      "Int64",     "Float",      "Double"};
    const int number = static_cast<int>(type);
    return number >= 1 && number <= std::ssize(Names) ? Names[number - 1] : std::to_string(number);
}

// Several types share a class, and the new object takes its type from that class. Int64 has a
// number but no class, so it throws like an unknown type.
std::shared_ptr<GameDataBase> MakeValue(GameDataType type, const std::string& key)
{
    switch (type)
    {
    case GameDataType::String:
    case GameDataType::StringJSON:
    case GameDataType::StringXML:
        return std::make_shared<GameDataString>(key);
    case GameDataType::Binary:
    case GameDataType::BinaryBSON:
    case GameDataType::BinaryAMF:
        return std::make_shared<GameDataBinary>(key);
    case GameDataType::Boolean:
        return std::make_shared<GameDataBoolean>(key);
    case GameDataType::Int8:
        return std::make_shared<GameDataInt8>(key);
    case GameDataType::Int16:
        return std::make_shared<GameDataInt16>(key);
    case GameDataType::Int32:
        return std::make_shared<GameDataInt32>(key);
    case GameDataType::Float:
        return std::make_shared<GameDataFloat>(key);
    case GameDataType::Double:
        return std::make_shared<GameDataDouble>(key);
    default:
        throw FormatError("Unexpected GameDataType " + TypeName(type));
    }
}

} // namespace

std::shared_ptr<GameDataBase> GameDataBase::FromBSONResponse(const Json& document)
{
    const BsonReader in(document);
    const auto value = MakeValue(static_cast<GameDataType>(in.Int("dataType")), in.Text("keyId"));
    value->BinaryDecode(in.Binary("data"));
    value->updatedAt = in.Date("updatedAt");
    return value;
}

GameDataList GameDataBase::FromBSONResponseArray(const Json& array)
{
    return BsonReader::Each(array, FromBSONResponse);
}

Json GameDataBase::ToBSON() const
{
    return Json::Object{{"keyId", keyId}, {"dataType", static_cast<int>(type)}, {"data", BinaryEncode()}};
}

std::string GameDataBase::ToString() const
{
    return Format("[{0} name={1}] = {2}", "GameData" + TypeName(type), keyId, DataToString());
}

template <class T, GameDataType DataType>
Bytes GameDataValue<T, DataType>::BinaryEncode() const
{
    if constexpr (std::is_arithmetic_v<T>)
    {
        // Gives the bytes in memory order: the int32_t 258 becomes 2, 1, 0, 0.
        const auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(data);
        return Bytes(bytes.begin(), bytes.end());
    }
    else
        return Bytes(data.begin(), data.end());
}

template <class T, GameDataType DataType>
void GameDataValue<T, DataType>::BinaryDecode(const Bytes& bytes)
{
    if constexpr (std::is_arithmetic_v<T>)
    {
        // Surplus bytes are ignored; with fewer than sizeof(T), the copy below would read past the
        // end.
        if (bytes.size() < sizeof(T))
            throw FormatError(fmt::format("The value of '{}' has too few bytes", keyId));
        // Any nonzero byte counts as true. Copying a byte such as 2 straight into a bool would be
        // undefined behaviour.
        if constexpr (std::is_same_v<T, bool>)
            data = bytes[0] != 0;
        else
            std::memcpy(&data, bytes.data(), sizeof(T));
    }
    else
        data.assign(bytes.begin(), bytes.end());
}

// A char16_t is shown as the character it encodes, so 65 gives "A" and not a number.
template <class T, GameDataType DataType>
std::string GameDataValue<T, DataType>::DataToString() const
{
    if constexpr (std::is_same_v<T, Bytes>)
        return fmt::format("[Binary length={}]", data.size());
    else if constexpr (std::is_same_v<T, char16_t>)
        return Strings::ToUtf8(std::u16string(1, data));
    else
        return ToText(data);
}

// Each alias in the header needs its line here; without it, uses in other source files would not
// link.
template class GameDataValue<std::string, GameDataType::String>;
template class GameDataValue<Bytes, GameDataType::Binary>;
template class GameDataValue<bool, GameDataType::Boolean>;
template class GameDataValue<char16_t, GameDataType::Int8>;
template class GameDataValue<int16_t, GameDataType::Int16>;
template class GameDataValue<int32_t, GameDataType::Int32>;
template class GameDataValue<float, GameDataType::Float>;
template class GameDataValue<double, GameDataType::Double>;

} // namespace glimmets
