#include "server/core/Refusal.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace server
{

Refusal Refusal::FromCurrentException(std::string_view where)
{
    const auto malformed = [](const std::exception& error) { return Refusal("BadRequest", error.what()); };
    try
    {
        throw;
    }
    catch (const Refusal& refusal)
    {
        return refusal;
    }
    catch (const engine::FormatError& error)
    {
        return malformed(error);
    }
    catch (const engine::InvalidCastError& error)
    {
        return malformed(error);
    }
    catch (const engine::KeyNotFoundError& error)
    {
        return malformed(error);
    }
    catch (const engine::OutOfRangeError& error)
    {
        return malformed(error);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(fmt::format("Server: {} failed: {}", where, error.what()));
        return Refusal("InternalError", "The server could not complete the request", Internal);
    }
}

} // namespace server
