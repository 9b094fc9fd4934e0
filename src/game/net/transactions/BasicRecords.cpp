/*
 * Names the exchanged fields of the basic message and error records, and turns an error into
 * readable text.
 */
#include "game/net/transactions/BasicRecords.h"

namespace glimmets
{

void BasicRequest::Describe(Type<BasicRequest>& type)
{
    type.Field("message", &BasicRequest::message);
}

void BasicResponse::Describe(Type<BasicResponse>& type)
{
    type.Field("success", &BasicResponse::success);
    type.Field("message", &BasicResponse::message);
}

void ErrorDTO::Describe(Type<ErrorDTO>& type)
{
    type.Field("errorCode", &ErrorDTO::errorCode);
    type.Field("description", &ErrorDTO::description);
    type.Field("valueMap", &ErrorDTO::valueMap);
}

// Builds the text line by line and skips absent parts. Code 7 alone gives `Error 7`; a description
// follows on its own line, then a heading with one indented line per value.
std::string ErrorDTO::ToString() const
{
    std::string text = fmt::format("Error {}", errorCode);
    if (description)
        text += "\n" + *description;
    if (valueMap)
    {
        text += "\nValues: ";
        for (const auto& [key, value] : *valueMap)
            text += fmt::format("\n\t{}: {}", key, value);
    }
    return text;
}

} // namespace glimmets
