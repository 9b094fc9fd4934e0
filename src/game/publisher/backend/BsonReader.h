#pragma once

#include "engine/core/DateTime.h"
#include "engine/io/Bytes.h"
#include "game/Prelude.h"

namespace glimmets
{

/// Reads the fields of one backend document. A text may be missing; any other field that is missing or of the
/// wrong kind throws.
class BsonReader
{
public:
    BsonReader(const Json& document);

    bool Has(const char* key) const { return document.Find(key) != nullptr; }
    bool HasValue(const char* key) const { return Has(key) && !document.At(key).IsNull(); }

    /// Numbers and bytes also read as text.
    static std::optional<std::string> AsText(const Json& value);
    std::optional<std::string> OptionalText(const char* key) const;
    std::string Text(const char* key) const { return OptionalText(key).value_or(""); }
    /// Keeps the low 32 bits of a wider integer, and cuts a fraction off.
    int Int(const char* key) const;
    double Number(const char* key) const;
    DateTime Date(const char* key) const;
    Bytes Binary(const char* key) const;
    const Json& Value(const char* key) const { return document.At(key); }

    /// One record for each document of an array.
    template <class Read>
    static auto Each(const Json& array, Read read)
    {
        std::vector<std::invoke_result_t<Read, const Json&>> records;
        records.reserve(array.AsArray().size());
        for (const Json& element : array.AsArray())
            records.push_back(read(element));
        return records;
    }

private:
    const Json& document;
};

/// Gives a record with a `FromBSONResponse` the reader of a whole array of them.
template <class Record>
struct BsonListRecord
{
    static std::vector<Record> FromBSONArrayResponse(const Json& array)
    {
        return BsonReader::Each(array, &Record::FromBSONResponse);
    }
};

} // namespace glimmets
