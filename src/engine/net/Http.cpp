/*
 * Carries HTTP requests through one libcurl multi handle on a single background thread. Send wraps
 * the request in an HttpTransfer, queues it under a mutex and wakes the thread, which adopts it,
 * drives it and removes it once it completes, fails or is aborted. libcurl hands the reply to
 * static callbacks, which fill the HttpResponse inside the HttpCall that sender and transfer
 * share. The atomic done flag is set after the last write to that response, so a caller may read
 * it from then on. Aborts travel the other way, as a flag and a wake-up.
 */
#include "engine/net/Http.h"

#include "engine/core/Lifetime.h"
#include "engine/net/BackgroundWork.h"
#include "engine/net/Curl.h"
#include "engine/platform/FatalSignals.h"

#include <condition_variable>
#include <thread>

namespace engine
{

using SteadyClock = std::chrono::steady_clock;

// One request on its way. Made by the sender, then touched only by the network thread.
class HttpTransfer
{
public:
    HttpTransfer(HttpRequest requestToSend, HttpHandlers handlers, std::shared_ptr<HttpCall> call)
        : request(std::move(requestToSend)), handlers(std::move(handlers)), call(std::move(call))
    {
        easy.Set(CURLOPT_URL, request.url.c_str());
        easy.Set(CURLOPT_PROTOCOLS_STR, "http,https");
        easy.Set(CURLOPT_PATH_AS_IS, 1L);
        easy.Set(CURLOPT_TCP_KEEPALIVE, 1L);
        // The custom method changes only the word that is sent; without NOBODY, libcurl would wait
        // for a body after HEAD.
        easy.Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        easy.Set(CURLOPT_NOBODY, static_cast<long>(request.method == "HEAD"));
        easy.Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        easy.Set(CURLOPT_HEADERDATA, this);
        easy.Set(CURLOPT_WRITEFUNCTION, &OnBodyPiece);
        easy.Set(CURLOPT_WRITEDATA, this);
        if (const auto authority = Http::TrustedAuthority(); !authority.empty())
            easy.Set(CURLOPT_CAINFO, authority.c_str());
        if (request.rangeStart > 0)
            easy.Set(CURLOPT_RANGE, fmt::format("{}-", request.rangeStart).c_str());
        if (request.body)
        {
            // libcurl does not copy the body, so it must come from the member, which lives as long
            // as the handle. The explicit size lets it hold null bytes.
            easy.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            easy.Set(CURLOPT_POSTFIELDS, request.body->data());
        }
        SetHeaders();
    }

    CURL* Handle() const { return easy.Get(); }
    void Abort() { call->aborted = true; }

    // Whether the request must end now, without waiting for the server.
    bool CheckInterrupted()
    {
        if (call->aborted)
            Fail("The request was aborted", NetworkError::Kind::Aborted);
        else if (request.replyTimeout && !hasHead && SteadyClock::now() - sentAt > *request.replyTimeout)
            Fail("The request timed out", NetworkError::Kind::TimedOut);
        // Also true for an error recorded earlier, such as a bad header line found by the
        // constructor.
        return call->response.error.has_value();
    }

    void Complete(CURLcode code)
    {
        if (code != CURLE_OK)
            Fail(easy.Explain(code),
                 code == CURLE_OPERATION_TIMEDOUT ? NetworkError::Kind::TimedOut : NetworkError::Kind::Failed);
        // From here on other threads may read the response, so nothing may change it afterwards.
        // The flag precedes the handler so that Response works inside it.
        call->done = true;
        if (handlers.onComplete)
            Guarded([&] { handlers.onComplete(call->response); });
    }

private:
    void SetHeaders()
    {
        for (const auto& [name, value] : request.headers)
        {
            const std::string line = name + ": " + value;
            // Recorded, not thrown: FinishInterrupted sees the error before anything is sent, so
            // the caller learns of it through the usual completion.
            if (line.find_first_of("\r\n") != std::string::npos)
                Fail(fmt::format("The header '{}' holds a line break", name));
            headerLines.Add(line);
        }
        // A name without a value stops libcurl from adding that header of its own accord.
        headerLines.Add("Accept:");
        headerLines.Add("Expect:");
        easy.Set(CURLOPT_HTTPHEADER, headerLines.Get());
    }

    // The first failure is the cause; later ones only follow from it.
    void Fail(const std::string& message, NetworkError::Kind kind = NetworkError::Kind::Failed)
    {
        if (!call->response.error)
            call->response.error.emplace(message, kind);
    }

    void ReceiveHeaderLine(std::string_view line)
    {
        const long status = easy.Info<long>(CURLINFO_RESPONSE_CODE);
        // A blank line ends each head. One after status 100 is interim and is passed over; after
        // the final one, hasHead keeps onHead from running twice.
        const bool endsFinalHead = (line == "\r\n" || line == "\n") && status >= 200;
        if (!endsFinalHead || std::exchange(hasHead, true))
            return;
        call->response.status = static_cast<int>(status);
        call->response.contentLength = easy.Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        if (handlers.onHead)
            handlers.onHead(call->response);
    }

    void ReceiveBodyPiece(std::string_view piece)
    {
        if (handlers.onData)
            return handlers.onData(piece);
        // Checked before appending, so the body never exceeds 67108864 bytes; a reply of exactly
        // that size passes.
        if (call->response.body.size() + piece.size() > Http::MaxBodySize)
            throw NetworkError("The reply is too large");
        call->response.body += piece;
    }

    // No exception may unwind through libcurl; taking fewer bytes than offered ends the transfer.
    std::size_t Receive(void (HttpTransfer::*receiver)(std::string_view), std::string_view data)
    {
        try
        {
            if (CheckInterrupted())
                return 0;
            (this->*receiver)(data);
            return data.size();
        }
        catch (const std::exception& error)
        {
            Fail(error.what());
            return 0;
        }
    }

    static std::size_t OnHeaderLine(char* data, std::size_t, std::size_t size, void* self)
    {
        return static_cast<HttpTransfer*>(self)->Receive(&HttpTransfer::ReceiveHeaderLine, {data, size});
    }

    static std::size_t OnBodyPiece(char* data, std::size_t, std::size_t size, void* self)
    {
        return static_cast<HttpTransfer*>(self)->Receive(&HttpTransfer::ReceiveBodyPiece, {data, size});
    }

    // Declared first and so destroyed last: the request counts as under way until its handlers and
    // their captures are gone.
    BackgroundWork work;
    HttpRequest request;
    HttpHandlers handlers;
    std::shared_ptr<HttpCall> call;
    curl::List headerLines;
    // Declared after request and headerLines, since libcurl keeps pointers into both and must be
    // cleaned up before them.
    curl::Easy easy;
    // Taken when the sender creates the transfer, so time spent in the queue counts towards
    // replyTimeout.
    SteadyClock::time_point sentAt = SteadyClock::now();
    bool hasHead = false;
};

namespace
{

// The thread that moves every transfer along, sharing connections between them.
class NetworkThread
{
public:
    static NetworkThread& Instance()
    {
        static NetworkThread instance;
        return instance;
    }

    ~NetworkThread()
    {
        stopping = true;
        Wake();
        thread.join();
        for (const auto& transfer : active)
            curl_multi_remove_handle(multi, transfer->Handle());
        curl_multi_cleanup(multi);
    }

    void Add(std::unique_ptr<HttpTransfer> transfer)
    {
        const std::lock_guard lock(mutex);
        incoming.push_back(std::move(transfer));
        Wake();
    }

    // curl_multi_wakeup may be called from any thread, and a call between two polls makes the next
    // one return at once, so no wake-up is lost.
    void Wake() { curl_multi_wakeup(multi); }

    // Returns once every request has been completed.
    void AbortAll()
    {
        // Waiting frees the mutex for the network thread, whose ReportDrained clears aborting. On
        // that thread itself, as in a handler, this would wait for ever.
        std::unique_lock lock(mutex);
        aborting = true;
        Wake();
        drained.wait(lock, [&] { return !aborting; });
    }

private:
    // Bounds how late CheckInterrupted notices a silent server: a replyTimeout of 1000 ms ends at
    // about 1050 ms.
    static constexpr int BusyPollMilliseconds = 50;
    static constexpr int IdlePollMilliseconds = 10'000;

    NetworkThread()
    {
        curl::Initialize();
        // No cap on the connections to one host: a request held back for a free one would spend its time-out, and its
        // caller's, without having been sent. Callers that want fewer at once keep their own count.
        multi = curl_multi_init();
        thread = std::thread([this] { Run(); });
    }

    void Run()
    {
        const FatalSignals::ThreadStack reportStack;
        while (!stopping)
        {
            AdoptIncoming();
            FinishInterrupted();
            int running = 0;
            curl_multi_perform(multi, &running);
            FinishCompleted();
            ReportDrained();
            curl_multi_poll(multi, nullptr, 0, active.empty() ? IdlePollMilliseconds : BusyPollMilliseconds, nullptr);
        }
    }

    void AdoptIncoming()
    {
        const std::lock_guard lock(mutex);
        for (const auto& transfer : incoming)
            curl_multi_add_handle(multi, transfer->Handle());
        active.splice(active.end(), incoming);
        // Repeated each round while aborting, so requests sent in the meantime end as well and do
        // not hold up AbortAll.
        if (aborting)
            std::ranges::for_each(active, &HttpTransfer::Abort);
    }

    void FinishInterrupted()
    {
        for (auto transfer = active.begin(); transfer != active.end();)
            transfer = (*transfer)->CheckInterrupted() ? Finish(transfer, CURLE_OK) : std::next(transfer);
    }

    void FinishCompleted()
    {
        // A message becomes invalid once Finish removes its handle, so the result is passed on by
        // value.
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left))
            Finish(std::ranges::find(active, message->easy_handle, &HttpTransfer::Handle), message->data.result);
    }

    using Transfers = std::list<std::unique_ptr<HttpTransfer>>;

    // A handler run by Complete may send again: the mutex is not held here, and the new transfer
    // goes to incoming, which leaves iterators into active valid.
    Transfers::iterator Finish(Transfers::iterator transfer, CURLcode code)
    {
        curl_multi_remove_handle(multi, (*transfer)->Handle());
        (*transfer)->Complete(code);
        return active.erase(transfer);
    }

    void ReportDrained()
    {
        const std::lock_guard lock(mutex);
        if (aborting && active.empty() && incoming.empty())
        {
            aborting = false;
            drained.notify_all();
        }
    }

    CURLM* multi = nullptr;
    Transfers active;
    std::mutex mutex;
    std::condition_variable drained;
    Transfers incoming;
    bool aborting = false;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

// Transfers are built on the senders' threads, so reading the path needs a lock; a change affects
// later transfers only.
std::mutex authorityMutex;
std::filesystem::path trustedAuthority;
// Spares abortRequests from starting the network thread only to find nothing to abort.
std::atomic<bool> anySent;

const ResetHook abortRequests([] {
    if (anySent.exchange(false))
        NetworkThread::Instance().AbortAll();
});

} // namespace

void HttpCall::Abort()
{
    aborted = true;
    if (!done)
        NetworkThread::Instance().Wake();
}

const HttpResponse& HttpCall::Response() const
{
    if (!done)
        throw InvalidOperationError("The request is not complete yet");
    return response;
}

std::shared_ptr<HttpCall> Http::Send(HttpRequest request, HttpHandlers handlers)
{
    // The transfer may complete and be destroyed before Add returns; the caller's share keeps the
    // call alive.
    auto call = std::make_shared<HttpCall>();
    anySent = true;
    NetworkThread::Instance().Add(std::make_unique<HttpTransfer>(std::move(request), std::move(handlers), call));
    return call;
}

std::string Http::Escape(std::string_view text)
{
    // libcurl takes a length of 0 as a request to measure the text itself, which needs a
    // terminator.
    if (text.empty())
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

void Http::SetTrustedAuthority(std::filesystem::path file)
{
    const std::lock_guard lock(authorityMutex);
    trustedAuthority = std::move(file);
}

std::filesystem::path Http::TrustedAuthority()
{
    const std::lock_guard lock(authorityMutex);
    return trustedAuthority;
}

} // namespace engine
