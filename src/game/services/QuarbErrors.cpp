#include "game/services/QuarbErrors.h"

#include "engine/core/Json.h"

namespace glimmets::Quarb
{
namespace
{

using engine::Json;

OptionalText ReadCode(const Json* code)
{
    if (!code)
        return std::nullopt;
    if (code->IsBool())
        return code->AsBool() ? "True" : "False";
    return code->IsNumber() ? code->Dump() : code->AsString();
}

OptionalText ReadMessage(const Json& body)
{
    for (const char* key : {"errorMessage", "error"})
        if (const Json* message = body.Find(key))
            return message->AsString();
    return std::nullopt;
}

std::optional<TextMap> ReadDetails(const Json* details)
{
    if (!details || details->IsNull())
        return std::nullopt;
    TextMap map;
    for (const auto& [key, value] : details->AsObject())
        map[key] = value.AsString();
    return map;
}

} // namespace

QuarbRequestException::QuarbRequestException(OptionalText code, OptionalText message, std::optional<TextMap> details)
    : Error(code.value_or("") + ":" + message.value_or("")), errorCode(std::move(code)),
      errorMessage(std::move(message)), details(std::move(details))
{
}

QuarbRequestException QuarbRequestException::FromJson(const Json& body)
{
    return {ReadCode(body.Find("errorCode")), ReadMessage(body), ReadDetails(body.Find("details"))};
}

std::string QuarbRequestException::ToString() const
{
    std::string text =
        fmt::format("Quarb.QuarbRequestException({}): {}", errorCode.value_or(""), errorMessage.value_or(""));
    if (!details)
        return text;
    text += ", Details:";
    for (const auto& [key, value] : *details)
        text += fmt::format(" {}={}", key, value);
    return text;
}

} // namespace glimmets::Quarb
