// Keeps a server busy, as a slow request would, until it is let go.
#pragma once

#include "server/Server.h"

#include <future>
#include <thread>

namespace engine
{

/// Holds the server's lock from a thread of its own: whatever reaches the server meanwhile waits its turn.
class ServerHold
{
public:
    explicit ServerHold(server::Server& server)
        : holder([this, &server] {
              server.Transact([this](server::Context&) {
                  held.set_value();
                  letGo.get_future().wait();
              });
          })
    {
        held.get_future().wait();
    }
    ServerHold(const ServerHold&) = delete;
    ServerHold& operator=(const ServerHold&) = delete;
    ~ServerHold()
    {
        letGo.set_value();
        holder.join();
    }

private:
    std::promise<void> held;
    std::promise<void> letGo;
    std::thread holder;
};

} // namespace engine
