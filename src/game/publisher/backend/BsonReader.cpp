/*
 * Reads typed fields out of one backend document by key and throws where a value cannot be
 * converted; a text that is missing or null gives nullopt instead.
 */
#include "game/publisher/backend/BsonReader.h"

#include "engine/core/Format.h"

namespace glimmets
{

// Keeps a reference rather than a copy, so the document must outlive the reader.
BsonReader::BsonReader(const Json& document) : document(document)
{
    if (!document.IsObject())
        throw InvalidCastError("A backend record must be a document");
}

std::optional<std::string> BsonReader::AsText(const Json& value)
{
    if (value.IsNull())
        return std::nullopt;
    if (value.IsInteger())
        return std::to_string(value.AsInt64());
    if (value.IsNumber())
        return ToText(value.AsDouble());
    if (value.GetKind() == Json::Kind::Binary)
        return std::string(engine::AsText(value.AsBinary()));
    std::string text = value.AsString();
    // Drops trailing NULs: "ab\0\0" gives "ab". If there is nothing else, npos + 1 wraps to 0 and
    // the whole text is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

std::optional<std::string> BsonReader::OptionalText(const char* key) const
{
    const Json* value = document.Find(key);
    return value ? AsText(*value) : std::nullopt;
}

int BsonReader::Int(const char* key) const
{
    const Json& value = Value(key);
    if (value.IsInteger())
        return static_cast<int>(value.AsInt64());
    const double whole = std::trunc(value.AsDouble());
    // A negated range test, so that NaN, which fails both comparisons, also throws.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        throw OutOfRangeError(fmt::format("'{}' does not fit an integer", key));
    return static_cast<int>(whole);
}

double BsonReader::Number(const char* key) const
{
    return Value(key).AsDouble();
}

DateTime BsonReader::Date(const char* key) const
{
    return DateTime::FromUnixMilliseconds(Value(key).AsDate().unixMilliseconds);
}

Bytes BsonReader::Binary(const char* key) const
{
    return Value(key).AsBinary();
}

} // namespace glimmets
