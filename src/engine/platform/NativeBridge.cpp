/*
 * Routes a call, by class name, method name and number of arguments, to a function that a
 * NativeExport registered. An interceptor, while set, gets the call before any lookup, so it can
 * answer for classes that nobody exported.
 */
#include "engine/platform/NativeBridge.h"

#include "engine/core/Errors.h"
#include "engine/core/Lifetime.h"

namespace engine
{
namespace
{

NativeClass::Interceptor activeInterceptor;
const ResetHook resetInterceptor([] { activeInterceptor = nullptr; });

// The table is built on first use, because exports at file scope elsewhere may run before this
// file's own globals are constructed.
std::map<std::string, NativeMethods>& ExportedClasses()
{
    static std::map<std::string, NativeMethods> classes;
    return classes;
}

} // namespace

void native::ThrowWrongKind()
{
    throw InvalidCastError("A value crossing the native bridge is not of the kind expected");
}

void NativeClass::Intercept(Interceptor interceptor)
{
    activeInterceptor = std::move(interceptor);
}

NativeValue NativeClass::Invoke(std::string_view method, const NativeArguments& arguments) const
{
    if (activeInterceptor)
        return activeInterceptor(name, method, arguments);

    const auto exported = ExportedClasses().find(name);
    if (exported == ExportedClasses().end())
        throw TypeLoadError(fmt::format("There is no native class '{}'", name));

    const auto& methods = exported->second.methods;
    const auto found = methods.find({std::string(method), arguments.size()});
    if (found == methods.end())
        throw NotSupportedError(
            fmt::format("The native class '{}' has no method '{}' of {} arguments", name, method, arguments.size()));
    return found->second(arguments);
}

NativeExport::NativeExport(const char* className, void (*describe)(NativeMethods&))
{
    // The class entry is created on first mention, so several exports under one name add to the
    // same table.
    describe(ExportedClasses()[className]);
}

} // namespace engine
