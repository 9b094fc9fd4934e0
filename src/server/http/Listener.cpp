/*
 * Forwards the listener's public calls to its `Impl`, turning a system error during construction
 * into an `engine::IoError` that names the address and port.
 */
#include "server/http/ListenerImpl.h"

#include "engine/core/Errors.h"

namespace server
{

Listener::Listener(const ListenOptions& options, Application& application)
{
    try
    {
        impl = std::make_unique<Impl>(options, application);
    }
    catch (const boost::system::system_error& error)
    {
        throw engine::IoError(
            fmt::format("Cannot listen on {}:{}: {}", options.address, options.port, error.code().message()));
    }
}

Listener::~Listener()
{
    // Also runs after an explicit `Stop`, so `Impl::Stop` must bear a second call.
    Stop();
}

void Listener::Start()
{
    impl->Start();
}

void Listener::Stop()
{
    impl->Stop();
}

uint16_t Listener::Port() const
{
    // Taken from the endpoint, as the port in the options may be 0.
    return impl->Endpoint().port();
}

std::string Listener::Url() const
{
    const asio::ip::address address = impl->Endpoint().address();
    // An IPv6 address needs brackets, or its colons would run into the port's.
    const std::string host = address.is_v6() ? "[" + address.to_string() + "]" : address.to_string();
    return fmt::format("{}://{}:{}", impl->Scheme(), host, Port());
}

} // namespace server
