// A request or connection that failed below the level of its protocol.
#pragma once

#include "engine/core/Errors.h"

namespace engine
{

class NetworkError : public IoError
{
public:
    enum class Kind
    {
        Failed,
        Aborted,
        TimedOut
    };

    explicit NetworkError(const std::string& message, Kind kind = Kind::Failed) : IoError(message), kind(kind) {}

    Kind GetKind() const { return kind; }

private:
    Kind kind;
};

} // namespace engine
