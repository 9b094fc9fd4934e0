#pragma once

#include <cstdint>
#include <memory>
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
    /// A text frame that many sockets send alike, such as a room's line, held once for all of them. When the peer has
    /// more waiting than it may, such frames that wait are left out, the oldest first, rather than the peer cut off
    /// for what others said; this one too, when no room is made for it.
    virtual void SendShared(std::shared_ptr<const std::string> text) = 0;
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
