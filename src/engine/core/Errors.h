// The kinds of failure that the engine and the game raise. A message says what went wrong and where.
#pragma once

#include <stdexcept>

namespace engine
{

class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

#define DECLARE_ERROR(Name, Base)                                                                                      \
    class Name : public Base                                                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    }

DECLARE_ERROR(ArgumentError, Error);
DECLARE_ERROR(OutOfRangeError, ArgumentError);
DECLARE_ERROR(InvalidOperationError, Error);
DECLARE_ERROR(NullReferenceError, Error);
DECLARE_ERROR(KeyNotFoundError, Error);
DECLARE_ERROR(InvalidCastError, Error);
DECLARE_ERROR(FormatError, Error);
DECLARE_ERROR(IoError, Error);
DECLARE_ERROR(NotSupportedError, Error);
DECLARE_ERROR(TypeLoadError, Error);

// Logs the exception being handled. Only valid inside a catch block.
void LogCurrentException() noexcept;

// Runs the work and logs whatever it throws, so that the frame goes on. Answers whether it ran to its end.
template <class Work>
bool Guarded(Work&& work) noexcept
{
    try
    {
        work();
        return true;
    }
    catch (...)
    {
        LogCurrentException();
        return false;
    }
}

// Dereferences a pointer or optional that must be there.
template <class Pointer>
decltype(auto) Require(Pointer&& pointer, const char* what = "value")
{
    if (!pointer)
        throw NullReferenceError(std::string("Missing ") + what);
    return *pointer;
}

} // namespace engine
