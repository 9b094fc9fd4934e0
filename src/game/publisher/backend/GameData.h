// The typed values that the backend saves for a player, each under a key.
#pragma once

#include "game/publisher/backend/BsonReader.h"

namespace glimmets
{

enum class GameDataType
{
    String = 1,
    Binary,
    StringJSON,
    StringXML,
    BinaryBSON,
    BinaryAMF,
    Boolean,
    Int8,
    Int16,
    Int32,
    Int64,
    Float,
    Double
};

class GameDataBase;
using GameDataList = std::vector<std::shared_ptr<GameDataBase>>;

class GameDataBase
{
public:
    GameDataBase(std::string keyId, GameDataType type) : keyId(std::move(keyId)), type(type) {}
    virtual ~GameDataBase() = default;

    /// A value of the class that the document's type calls for.
    static std::shared_ptr<GameDataBase> FromBSONResponse(const Json& document);
    static GameDataList FromBSONResponseArray(const Json& array);
    Json ToBSON() const;

    virtual Bytes BinaryEncode() const = 0;
    /// Throws when there are too few bytes.
    virtual void BinaryDecode(const Bytes& bytes) = 0;
    virtual std::string DataToString() const = 0;
    std::string ToString() const;

    std::string keyId;
    GameDataType type;
    /// Set only on values that came from the backend.
    DateTime updatedAt;
};

/// Texts and bytes travel as they are, everything else little-endian.
template <class T, GameDataType DataType>
class GameDataValue : public GameDataBase
{
public:
    explicit GameDataValue(std::string keyId, T data = {})
        : GameDataBase(std::move(keyId), DataType), data(std::move(data))
    {
    }

    Bytes BinaryEncode() const override;
    void BinaryDecode(const Bytes& bytes) override;
    std::string DataToString() const override;

    T data;
};

using GameDataString = GameDataValue<std::string, GameDataType::String>;
using GameDataBinary = GameDataValue<Bytes, GameDataType::Binary>;
using GameDataBoolean = GameDataValue<bool, GameDataType::Boolean>;
/// Despite its name, a 16-bit character code.
using GameDataInt8 = GameDataValue<char16_t, GameDataType::Int8>;
using GameDataInt16 = GameDataValue<int16_t, GameDataType::Int16>;
using GameDataInt32 = GameDataValue<int32_t, GameDataType::Int32>;
using GameDataFloat = GameDataValue<float, GameDataType::Float>;
using GameDataDouble = GameDataValue<double, GameDataType::Double>;

} // namespace glimmets
