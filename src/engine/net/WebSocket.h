// A WebSocket client connection, plain ("ws://") or secure ("wss://"), with a thread of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine
{

class WebSocket
{
public:
    enum class State
    {
        None,
        Connecting,
        Open,
        Closing,
        Closed
    };

    // All optional. They run on the socket's thread, one at a time, and never after the socket is destroyed. Every
    // attempt to open ends in `closed`, after `error` if it ended badly.
    struct Handlers
    {
        std::function<void()> opened;
        std::function<void(const std::string& message)> error;
        std::function<void()> closed;
        std::function<void(const std::string& text)> text;
        std::function<void(const std::string& bytes)> binary;
    };

    static constexpr std::size_t MaxFrameSize = 1024 * 1024;

    // Throws ArgumentError for an address that is not a WebSocket's.
    WebSocket(const std::string& url, Handlers handlers);
    // Must not run inside a handler.
    ~WebSocket();

    State GetState() const;

    // Starts connecting, unless already connecting or connected. A closed socket can be opened again.
    void Open();
    // Closes after what was sent before has gone out.
    void Close();

    // From any thread. Frames sent while connecting wait for the connection; with none, they are dropped.
    void SendText(std::string text);
    void SendBinary(std::string bytes);

private:
    class Connection;
    std::unique_ptr<Connection> connection;
};

} // namespace engine
