// A WebSocket of the listener's, over plain TCP or TLS: it paces what it reads by its handler's turns and waits, and
// bounds what waits to leave on it by what its player or stranger may hold.
#pragma once

#include "server/http/ConnectionShares.h"
#include "server/http/Socket.h"
#include "server/http/WorkScheduler.h"

#include <deque>

namespace server
{

template <class Stream>
class WebSocket : public Socket, public std::enable_shared_from_this<WebSocket<Stream>>
{
public:
    WebSocket(Stream stream, size_t outboxLimit, std::chrono::milliseconds loginLimit, WorkScheduler& scheduler,
              AddressKey address, ServingOrder::Account account)
        : socket(std::move(stream)), outboxLimit(outboxLimit), loginLimit(loginLimit), loginWait(socket.get_executor()),
          closeWait(socket.get_executor()), scheduler(scheduler), address(std::move(address)), account(account)
    {
    }

    void SendText(std::string text) override { Post({Frame::Text, std::move(text)}); }
    void SendBinary(std::string bytes) override { Post({Frame::Binary, std::move(bytes)}); }
    void SendShared(std::shared_ptr<const std::string> text) override
    {
        Post({.kind = Frame::Text, .shared = std::move(text)});
    }
    void SendSharedBinary(std::shared_ptr<const std::string> bytes) override
    {
        Post({.kind = Frame::Binary, .shared = std::move(bytes)});
    }
    void Close() override { Post({Frame::Close}); }

    /// Without a goodbye, and at once: no closing handshake is waited for any more.
    void CloseAtOnce()
    {
        beast::get_lowest_layer(socket).close();
        closeWait.cancel();
    }

    /// A socket past its player's share of connections goes, and so does one whose own state does not fit in the
    /// player's shares.
    void MarkLoggedIn(int64_t account) override
    {
        asio::post(socket.get_executor(), [self = this->shared_from_this(), account] {
            self->account = account;
            if (self->visitor && (!self->visitor->LogIn(account) || !self->visitor->Hold(self->Own())))
                self->CloseAtOnce();
            self->loginWait.cancel();
        });
    }

    awaitable<void> Refuse(HttpResponse response) { return Write(socket.next_layer(), std::move(response), false); }

    /// A stranger, whose connection this is until a login succeeds on it, has a while to log in. A socket that ends,
    /// for a refused frame or the peer's goodbye, counts until it is closed: its closing handshake has a moment, and
    /// then it is closed whether the peer has answered or not.
    awaitable<void> Run(const RawRequest& upgrade, SocketHandler& handler, ConnectionShares::Visitor& stranger)
    {
        visitor = &stranger;
        visitor->MarkSocket();
        bool isClosing = false;
        beast::get_lowest_layer(socket).expires_never();
        beast::error_code unbounded;
        beast::get_lowest_layer(socket).socket().set_option(tcp::socket::receive_buffer_size(SocketReceiveBytes),
                                                            unbounded);
        socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        socket.read_message_max(Listener::MaxFrameBytes);
        try
        {
            co_await socket.async_accept(upgrade, use_awaitable);
            isOpen = true;
            StartWriting();
            AwaitLogin();
            co_await ReadFrames(handler);
        }
        catch (const std::exception&)
        {
            Close();
            isClosing = true;
        }
        // A socket that has been closed already, as it gave way or was cut off, has no goodbye to wait for, and what
        // it holds is let go at once, as it no longer counts for anyone.
        if (isClosing && isOpen && !hasClosed && beast::get_lowest_layer(socket).socket().is_open())
        {
            closeWait.expires_after(DrainLimit);
            beast::error_code ignored;
            co_await closeWait.async_wait(asio::redirect_error(use_awaitable, ignored));
        }
        CloseAtOnce();
        // What was still to be sent is let go with the connection, and so is what is sent to it from now on.
        for (const Frame& frame : std::exchange(outbox, {}))
            Release(frame);
        visitor = nullptr;
        loginWait.cancel();
        co_await scheduler.Run(address, account, [&handler] { handler.OnClose(); });
    }

private:
    struct Frame
    {
        enum Kind
        {
            Text,
            Binary,
            Close
        } kind;
        std::string bytes;
        /// A frame that others send too, which may be left out.
        std::shared_ptr<const std::string> shared;
        /// Whose work sent it, whose the time spent writing it is.
        std::shared_ptr<const ServingOrder::Whose> cause;

        const std::string& Bytes() const { return shared ? *shared : bytes; }
    };

    /// What the socket holds of its own while it waits for a message, counted for a player (`SocketBytes`, and
    /// `TlsBytes` over TLS).
    size_t Own() const { return visitor->IsStranger() ? 0 : SocketBytes + StreamBytes<Stream>; }

    /// A frame charged to the connection has left, or will not be sent.
    void Release(const Frame& frame)
    {
        outboxBytes -= frame.Bytes().size();
        if (visitor)
            visitor->ReleaseOutgoing(frame.Bytes().size());
    }

    /// Leaves out the oldest shared frame that waits, if any.
    bool DropOldestShared()
    {
        const auto oldest = std::ranges::find_if(outbox, [](const Frame& frame) { return frame.shared != nullptr; });
        if (oldest == outbox.end())
            return false;
        Release(*oldest);
        outbox.erase(oldest);
        return true;
    }

    void AwaitLogin()
    {
        if (!visitor->IsStranger())
            return;
        loginWait.expires_after(loginLimit);
        loginWait.async_wait([self = this->shared_from_this()](beast::error_code error) {
            if (!error && self->visitor && self->visitor->IsStranger())
            {
                self->visitor->Bit("strangerTimeLimit", BoundBite::Outcome::Cut);
                self->CloseAtOnce();
            }
        });
    }

    /// A stranger's unfinished message counts against what strangers may hold; one that does not fit ends the
    /// connection. A message that its handler holds back counts as held while it waits, and nothing more is read
    /// meanwhile.
    awaitable<void> ReadFrames(SocketHandler& handler)
    {
        asio::steady_timer paced(socket.get_executor());
        while (true)
        {
            beast::flat_buffer buffer;
            visitor->SetActivity(ConnectionShares::Activity::Idle);
            do
            {
                co_await socket.async_read_some(buffer, ReadChunkBytes, use_awaitable);
                visitor->SetActivity(ConnectionShares::Activity::Reading);
                if (!visitor->Hold(Own() + buffer.capacity()))
                {
                    CloseAtOnce();
                    co_return;
                }
            } while (!socket.is_message_done());
            if (!visitor->Hold(Own()))
            {
                CloseAtOnce();
                co_return;
            }
            const std::string bytes = beast::buffers_to_string(buffer.data());
            const bool isText = socket.got_text();
            SocketHandler::Wait wait{};
            const auto handle = [&] { wait = isText ? handler.OnText(bytes) : handler.OnBinary(bytes); };
            co_await scheduler.Run(address, account, handle);
            while (wait.count() > 0)
            {
                if (!visitor->Hold(Own() + bytes.size()))
                {
                    CloseAtOnce();
                    co_return;
                }
                // Looked at again at least once a second, so that a socket closed meanwhile is let go soon.
                paced.expires_after(std::min<SocketHandler::Wait>(wait, std::chrono::seconds(1)));
                beast::error_code ignored;
                co_await paced.async_wait(asio::redirect_error(use_awaitable, ignored));
                if (!beast::get_lowest_layer(socket).socket().is_open())
                    co_return;
                visitor->Hold(Own());
                co_await scheduler.Run(address, account, handle);
            }
        }
    }

    void Post(Frame frame)
    {
        frame.cause = scheduler.Running();
        asio::post(socket.get_executor(), [self = this->shared_from_this(), frame = std::move(frame)]() mutable {
            // Once the socket has ended, nothing more is sent on it.
            if (!self->visitor)
                return;
            const auto began = WorkScheduler::Clock::now();
            const auto cause = frame.cause;
            const size_t size = frame.Bytes().size();
            // Shared frames make room first, the oldest first, in the socket's outbox and in what its player or its
            // address may hold: a peer that reads is not cut off for a burst that others caused.
            while (self->outboxBytes + size > self->outboxLimit && self->DropOldestShared())
            {
            }
            bool fits = self->outboxBytes + size <= self->outboxLimit;
            while (fits && !self->visitor->HoldOutgoing(size))
                fits = self->DropOldestShared();
            if (!fits)
            {
                if (frame.shared)
                    return;
                if (self->outboxBytes + size > self->outboxLimit)
                    self->visitor->Bit("outboxBytes", BoundBite::Outcome::Cut);
                // The outbox only fills while the peer reads nothing, so rather than hold ever more for it, let it go;
                // so too when it does not fit in what its player or its address may hold.
                return self->CloseAtOnce();
            }
            self->outboxBytes += size;
            self->outbox.push_back(std::move(frame));
            self->scheduler.Charge(cause, began);
            self->StartWriting();
        });
    }

    void StartWriting()
    {
        if (isOpen && !std::exchange(isWriting, true))
            WriteNext();
    }

    /// Writes the oldest frame that waits, and once it has gone the next, until none waits. The system is handed the
    /// frame as the write begins, so the time that costs, and that of seeing it gone, counts for whose work sent it.
    /// A failed write leaves `isWriting` set, so nothing more is tried. The frame being written leaves the outbox,
    /// where the others may still be dropped, but counts until it has gone.
    void WriteNext()
    {
        if (outbox.empty())
        {
            isWriting = false;
            return;
        }
        const auto began = WorkScheduler::Clock::now();
        writing = std::move(outbox.front());
        outbox.pop_front();
        const auto self = this->shared_from_this();
        if (writing->kind == Frame::Close)
            return socket.async_close(websocket::close_code::normal, [self](beast::error_code) { self->Closed(); });
        socket.text(writing->kind == Frame::Text);
        socket.async_write(asio::buffer(writing->Bytes()), [self](beast::error_code error, size_t) {
            const auto ended = WorkScheduler::Clock::now();
            // Sent, or never to be.
            const Frame frame = *std::exchange(self->writing, std::nullopt);
            self->Release(frame);
            self->scheduler.Charge(frame.cause, ended);
            if (error)
                self->Closed();
            else
                self->WriteNext();
        });
        scheduler.Charge(writing->cause, began);
    }

    /// Closed, or failed: the socket is done with.
    void Closed()
    {
        writing.reset();
        hasClosed = true;
        closeWait.cancel();
    }

    websocket::stream<Stream> socket;
    std::deque<Frame> outbox;
    std::optional<Frame> writing;
    /// Counts the frame being written until it has left.
    size_t outboxBytes = 0;
    const size_t outboxLimit;
    const std::chrono::milliseconds loginLimit;
    asio::steady_timer loginWait;
    /// Ended by the writer once the closing handshake is over.
    asio::steady_timer closeWait;
    bool hasClosed = false;
    /// Set while the socket runs.
    ConnectionShares::Visitor* visitor = nullptr;
    bool isOpen = false;
    bool isWriting = false;
    /// Whose messages wait for their turns: the address's, and the account's once a player has logged in.
    WorkScheduler& scheduler;
    const AddressKey address;
    ServingOrder::Account account;
};

} // namespace server
