#include "server/core/Refusal.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "server/store/Database.h"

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
        if (Database::IsFull(error))
        {
            engine::Log::Warning(
                fmt::format("Server: {} changed nothing, as the disk is full: {}", where, error.what()));
            return Refusal("DiskFull", "The server has no room left on its disk to save the request",
                           InsufficientStorage);
        }
        engine::Log::Error(fmt::format("Server: {} failed: {}", where, error.what()));
        return Refusal("InternalError", "The server could not complete the request", Internal);
    }
}

} // namespace server
