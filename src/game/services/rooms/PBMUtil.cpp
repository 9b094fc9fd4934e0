/*
 * Wraps protobuf's own writing and reading with two additions, both done by reflection so that
 * they work for any message type. CheckEnumerations runs in both directions and throws on a number
 * its enumeration doesn't know. JoinBytesFields runs only after reading and goes back to the raw
 * bytes for pieces the parser has dropped.
 */
#include "game/services/rooms/PBMUtil.h"

#include "RoomMessages.pb.h"
#include "engine/core/Errors.h"

namespace glimmets::ProtobufMessages::PBMUtil
{
namespace
{

using namespace google::protobuf;

// ListFields leaves out fields that are not set and repeated fields with no element, so the
// callers see only fields that hold something.
std::vector<const FieldDescriptor*> FieldsSetIn(const Message& message)
{
    std::vector<const FieldDescriptor*> fields;
    message.GetReflection()->ListFields(message, &fields);
    return fields;
}

void CheckEnumerations(const Message& message)
{
    const Reflection& values = *message.GetReflection();
    for (const FieldDescriptor* field : FieldsSetIn(message))
    {
        // GetEnumValue gives the raw number even when no member has it. If the members are 0, 1
        // and 2, a stored 7 finds no descriptor and throws.
        if (field->enum_type() && !field->enum_type()->FindValueByNumber(values.GetEnumValue(message, field)))
            throw engine::FormatError(fmt::format("{} holds no member of its enumeration", field->full_name()));
        if (field->message_type() && field->is_repeated())
            for (int index = 0; index < values.FieldSize(message, field); ++index)
                CheckEnumerations(values.GetRepeatedMessage(message, field, index));
    }
}

void JoinBytesFields(const std::string& bytes, Message& message)
{
    // An UnknownFieldSet knows no schema, so it keeps every record in wire order, where the parser
    // keeps only the last value of a singular field. Pieces "ab" and "cd" of one field parse as
    // "cd" and are joined here to "abcd".
    UnknownFieldSet records;
    records.ParseFromString(bytes);
    for (const FieldDescriptor* field : FieldsSetIn(message))
    {
        if (field->type() != FieldDescriptor::TYPE_BYTES)
            continue;
        std::string joined;
        for (int index = 0; index < records.field_count(); ++index)
            if (const UnknownField& record = records.field(index);
                record.number() == field->number() && record.type() == UnknownField::TYPE_LENGTH_DELIMITED)
                joined += record.length_delimited();
        message.GetReflection()->SetString(&message, field, std::move(joined));
    }
}

} // namespace

std::string Serialize(const Message& message)
{
    CheckEnumerations(message);
    return message.SerializeAsString();
}

void DeserializeInto(const std::string& bytes, Message& message)
{
    if (!message.ParseFromString(bytes))
        throw engine::FormatError(fmt::format("The bytes are not a {}", message.GetTypeName()));
    // The message is already filled when this throws, so a caller of DeserializeInto must not use
    // it after an error.
    CheckEnumerations(message);
    JoinBytesFields(bytes, message);
}

messages::ESyncObjectType GetSyncObjTypeFromString(const std::string& name)
{
    messages::ESyncObjectType type{};
    return messages::ESyncObjectType_Parse(name, &type) ? type : messages::INVALID;
}

} // namespace glimmets::ProtobufMessages::PBMUtil
