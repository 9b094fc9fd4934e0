// The two errors of the game-services library: what the server said was wrong, and what the client refused to send.
#pragma once

#include "engine/core/Errors.h"
#include "game/Texts.h"

namespace engine
{
class Json;
}

namespace glimmets::Quarb
{

class QuarbRequestException : public engine::Error
{
public:
    QuarbRequestException(OptionalText code, OptionalText message, std::optional<TextMap> details = std::nullopt);

    // Reads an error body; throws when a member is not of the kind it should be.
    static QuarbRequestException FromJson(const engine::Json& body);

    std::string ToString() const;

    OptionalText errorCode;
    OptionalText errorMessage;
    std::optional<TextMap> details;
};

enum class EClientErrorCode
{
    InvalidParameters,
    ResponseParseError,
    LoginInProgress
};

class QuarbClientException : public engine::Error
{
public:
    explicit QuarbClientException(EClientErrorCode code,
                                  const std::string& additionalMessage = "The request was refused")
        : Error(additionalMessage), code(code)
    {
    }

    EClientErrorCode ErrorCode() const { return code; }

private:
    EClientErrorCode code;
};

} // namespace glimmets::Quarb
