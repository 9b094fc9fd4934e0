#pragma once

#include "server/core/Context.h"
#include "server/core/Faults.h"
#include "server/store/FolderLock.h"

namespace server
{

/// The game server, backend, asset server and rooms on one port, over one store. It serves from its own thread
/// between construction and destruction.
class Server : private Listener::Application
{
public:
    /// Throws when the data folder is in use, the port is taken or the prepared profile does not exist.
    explicit Server(const ServerOptions& options);
    ~Server() override;

    uint16_t Port() const { return listener.Port(); }
    /// Also the backend's address.
    std::string Url() const { return listener.Url(); }

    Clock& GetClock() { return context.clock; }
    Faults& GetFaults() { return faults; }

    /// Runs `work` as one transaction, from any thread, while no request is being served.
    void Transact(const std::function<void(Context&)>& work);
    /// Answers a request directly, with no socket and no faults.
    HttpResponse Handle(const HttpRequest& request);

private:
    HttpResponse Handle(const HttpRequest& request, const Listener::ReplyRoom& room);
    size_t MostBodyBytes(const std::string& path) const override;
    Listener::Answer Serve(const HttpRequest& request, const Listener::ReplyRoom& room) override;
    std::variant<std::unique_ptr<SocketHandler>, HttpResponse> Upgrade(const HttpRequest& request,
                                                                       std::shared_ptr<Socket> socket) override;
    void NoteBite(const BoundBite& bite) override { context.bounds.Note(bite); }
    void EverySecond() override { context.bounds.Flush(); }
    /// What to tell the client of the exception being handled; a refusal that a bound made is logged.
    HttpResponse Refuse(const HttpRequest& request);

    FolderLock folderLock;
    std::mutex mutex;
    Faults faults;
    Context context;
    /// By path, the routes whose bodies may be larger than `ServerOptions::bodyBytes`.
    std::map<std::string, size_t> bodyLimits;
    Listener listener;
};

} // namespace server
