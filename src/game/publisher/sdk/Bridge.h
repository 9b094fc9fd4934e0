// What every bridge to the publisher's SDK is made of. An operation calls one native method and gives back its
// result; a native failure reaches the caller, and is never turned into a default.
#pragma once

#include "engine/core/Errors.h"
#include "engine/platform/NativeBridge.h"

namespace glimmets
{

[[noreturn]] inline void NotImplemented(std::string_view operation)
{
    throw engine::NotSupportedError(fmt::format("{} is not implemented", operation));
}

} // namespace glimmets
