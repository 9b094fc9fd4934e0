#pragma once

#include <cstdint>
#include <string>

namespace server
{

/// The sending side of an open WebSocket. Frames leave in order, after the running handler has returned;
/// sending on a closed socket does nothing.
class Socket
{
public:
    virtual ~Socket() = default;
    virtual void SendText(std::string text) = 0;
    virtual void SendBinary(std::string bytes) = 0;
    /// Closes once everything sent so far has left.
    virtual void Close() = 0;
    /// A player of that account has logged in on this socket: it is held to the limits of players, no longer to those
    /// of strangers.
    virtual void MarkLoggedIn(int64_t account) = 0;
};

/// The receiving side of one WebSocket. An exception from a frame closes the connection.
class SocketHandler
{
public:
    virtual ~SocketHandler() = default;
    virtual void OnText(const std::string& text) = 0;
    virtual void OnBinary(const std::string& bytes) = 0;
    /// The last call, however the connection ended; not made when the whole server stops.
    virtual void OnClose() = 0;
};

} // namespace server
