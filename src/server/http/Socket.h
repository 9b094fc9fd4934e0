#pragma once

#include <chrono>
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
    /// A binary frame that many sockets send alike, such as a room's update, held once for all of them and left out
    /// as `SendShared` leaves out text. A socket that keeps nothing waiting sends it as its own.
    virtual void SendSharedBinary(std::shared_ptr<const std::string> bytes) { SendBinary(*bytes); }
    /// Closes once everything sent so far has left.
    virtual void Close() = 0;
    /// A player of that account has logged in on this socket: it is held to the limits of players, no longer to those
    /// of strangers.
    virtual void MarkLoggedIn(int64_t account) = 0;
};

/// The receiving side of one WebSocket. An exception from a frame closes the connection.
///
/// A frame comes faster than the game ever sends its kind when its sender has used up its pace: then the handler leaves
/// it unhandled and answers how long it must wait. The socket reads nothing more from its peer meanwhile and then hands
/// the same frame again, so that a flood waits in its own connection, and costs the others nothing, rather than being
/// refused. Otherwise the frame has been handled, and the answer is no wait.
class SocketHandler
{
public:
    using Wait = std::chrono::milliseconds;

    virtual ~SocketHandler() = default;
    virtual Wait OnText(const std::string& text) = 0;
    virtual Wait OnBinary(const std::string& bytes) = 0;
    /// The last call, however the connection ended; not made when the whole server stops.
    virtual void OnClose() = 0;
};

} // namespace server
