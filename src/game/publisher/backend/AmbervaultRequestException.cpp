/*
 * Turns a refusal in a backend reply into an exception, and gets the code back out of a caught
 * error.
 */
#include "game/publisher/backend/AmbervaultRequestException.h"

#include "engine/core/Format.h"
#include "game/net/transactions/ErrorAs.h"
#include "game/publisher/backend/BsonReader.h"

namespace glimmets
{

AmbervaultRequestException AmbervaultRequestException::FromBSONResponse(const Json& envelope)
{
    const BsonReader in(envelope);
    std::string details;
    if (in.Has("errorDetails"))
    {
        // A key "reason" with the value "full" adds the line "- reason= full"; a value with no
        // text form leaves the part after the equals sign empty.
        for (const auto& [key, value] : in.Value("errorDetails").AsObject())
            details += fmt::format("- {}= {}\n", key, BsonReader::AsText(value).value_or(""));
    }
    return {in.Int("errorCode"), in.Text("error"), details};
}

std::optional<int> AmbervaultRequestException::CodeOf(std::exception_ptr error)
{
    const auto refusal = ErrorAs<AmbervaultRequestException>(error);
    // An absent code compares unequal to every number, so callers can compare directly.
    return refusal ? std::optional(refusal->code) : std::nullopt;
}

std::string AmbervaultRequestException::ToString() const
{
    return Format("Ambervault.AmbervaultRequestException({0}): {1}; Details: {2}", code, what(),
                  detailsString.value_or("(None)"));
}

} // namespace glimmets
