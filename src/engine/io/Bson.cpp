#include "engine/io/Bson.h"

#include "engine/core/Errors.h"

#include <bson/bson.h>

namespace engine::Bson
{
namespace
{

class Document
{
public:
    explicit Document(const Json& container)
    {
        if (container.IsArray())
            for (std::size_t index = 0; index < container.Size(); ++index)
                Add(std::to_string(index), container.At(index));
        else
            for (const auto& [key, value] : container.AsObject())
                Add(key, value);
    }

    std::string Bytes() const { return std::string(AsText({bson_get_data(bson.get()), bson->len})); }

private:
    void Add(const std::string& key, const Json& value)
    {
        if (!TryAdd(key.c_str(), static_cast<int>(key.size()), value))
            throw ArgumentError(fmt::format("The member '{}' cannot be written as BSON", key));
    }

    bool TryAdd(const char* key, int keyLength, const Json& value)
    {
        bson_t* const to = bson.get();
        switch (value.GetKind())
        {
        case Json::Kind::Null:
            return bson_append_null(to, key, keyLength);
        case Json::Kind::Bool:
            return bson_append_bool(to, key, keyLength, value.AsBool());
        case Json::Kind::Int32:
            return bson_append_int32(to, key, keyLength, value.AsInt());
        case Json::Kind::Int64:
            return bson_append_int64(to, key, keyLength, value.AsInt64());
        case Json::Kind::Double:
            return bson_append_double(to, key, keyLength, value.AsDouble());
        case Json::Kind::String:
            return bson_append_utf8(to, key, keyLength, value.AsString().data(),
                                    static_cast<int>(value.AsString().size()));
        case Json::Kind::Array:
            return bson_append_array(to, key, keyLength, Document(value).bson.get());
        case Json::Kind::Object:
            return bson_append_document(to, key, keyLength, Document(value).bson.get());
        case Json::Kind::Binary:
            return TryAddBinary(key, keyLength, value.AsBinary());
        case Json::Kind::Date:
            return bson_append_date_time(to, key, keyLength, value.AsDate().unixMilliseconds);
        }
        return false;
    }

    bool TryAddBinary(const char* key, int keyLength, ByteView bytes)
    {
        // The library refuses a null pointer even for no bytes.
        const std::uint8_t none = 0;
        bson_t* const to = bson.get();
        return bson_append_binary(to, key, keyLength, BSON_SUBTYPE_BINARY, bytes.empty() ? &none : bytes.data(),
                                  static_cast<std::uint32_t>(bytes.size()));
    }

    std::unique_ptr<bson_t, decltype(&bson_destroy)> bson{bson_new(), bson_destroy};
};

[[noreturn]] void Malformed(std::string_view cause)
{
    throw FormatError(fmt::format("Malformed BSON: {}", cause));
}

Json ReadContainer(ByteView bytes, bool isArray, int depth);

Json ReadValue(const bson_value_t& element, int depth)
{
    const auto& value = element.value;
    switch (element.value_type)
    {
    case BSON_TYPE_NULL:
        return nullptr;
    case BSON_TYPE_BOOL:
        return value.v_bool;
    case BSON_TYPE_INT32:
        return value.v_int32;
    case BSON_TYPE_INT64:
        return value.v_int64;
    case BSON_TYPE_DOUBLE:
        return value.v_double;
    case BSON_TYPE_UTF8:
        return std::string(value.v_utf8.str, value.v_utf8.len);
    case BSON_TYPE_BINARY:
        return Json::Binary(value.v_binary.data, value.v_binary.data + value.v_binary.data_len);
    case BSON_TYPE_DATE_TIME:
        return Json::Date{value.v_datetime};
    case BSON_TYPE_ARRAY:
    case BSON_TYPE_DOCUMENT:
        return ReadContainer({value.v_doc.data, value.v_doc.data_len}, element.value_type == BSON_TYPE_ARRAY,
                             depth + 1);
    default:
        Malformed(fmt::format("an element of the unsupported type {}", static_cast<int>(element.value_type)));
    }
}

Json ReadContainer(ByteView bytes, bool isArray, int depth)
{
    if (depth > MaxDepth)
        Malformed("it is nested too deeply");
    bson_t document;
    bson_iter_t element;
    if (bytes.empty() || !bson_init_static(&document, bytes.data(), bytes.size()) ||
        !bson_iter_init(&element, &document))
        Malformed("a document's length does not match its data");

    Json container = isArray ? Json(Json::Array()) : Json(Json::Object());
    while (bson_iter_next(&element))
    {
        Json value = ReadValue(Require(bson_iter_value(&element), "BSON value"), depth);
        if (isArray)
            container.Append(std::move(value));
        else
            container.AsObject().emplace_back(bson_iter_key(&element), std::move(value));
    }
    if (element.err_off != 0)
        Malformed(fmt::format("a broken element at byte {}", element.err_off));
    return container;
}

} // namespace

std::string Encode(const Json& document)
{
    if (!document.IsObject())
        throw ArgumentError("A BSON document must be an object");
    return Document(document).Bytes();
}

Json Decode(std::string_view data)
{
    if (data.size() > MaxSize)
        Malformed("it is too large");
    return ReadContainer(AsBytes(data), false, 1);
}

} // namespace engine::Bson
