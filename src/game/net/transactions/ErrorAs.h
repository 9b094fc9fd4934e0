#pragma once

#include <exception>
#include <optional>

namespace glimmets
{

/// A copy of the error that came with a reply, when there is one and it is an `E`.
template <class E>
std::optional<E> ErrorAs(std::exception_ptr error)
{
    try
    {
        if (error)
            std::rethrow_exception(error);
    }
    catch (const E& typed)
    {
        return typed;
    }
    catch (...)
    {
    }
    return std::nullopt;
}

} // namespace glimmets
