/*
 * Fetches one URL into a cache file through a shared Transfer, which the network callbacks feed
 * and the owner polls. Start sends the request, OnHead settles the size, OnData writes and counts
 * bytes, and OnComplete checks length and digest before the file is closed as finished. One mutex
 * guards the transfer's state, and Step discards whatever arrives after the end. Failures of every
 * kind meet in Fail.
 */
#include "game/assets/download/HttpDownload.h"

#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "game/assets/download/DownloadCacheFile.h"
#include "game/assets/download/FileComparer.h"

namespace glimmets
{

// Held by shared_ptr because callbacks can arrive after the HttpDownload has let go; the `self`
// they capture keeps the mutex and context valid. It has to be created as a shared_ptr, since
// Start calls shared_from_this.
class HttpDownload::Transfer : public std::enable_shared_from_this<Transfer>
{
public:
    explicit Transfer(Order order) : order(std::move(order)) {}

    void Start()
    {
        context.size = order.expectedSize;
        context.status = context.size > 0 ? EStatus::DownloadInProgress : EStatus::DownloadInProgress_SizeUnknown;
        // Inside Step, a failure to open the file or send the request becomes a Failed context
        // instead of an exception out of Begin. The lock also makes a callback on the network
        // thread wait until `call` is assigned.
        Step([this] {
            file.emplace(order.fileName, order.isManifest);
            const auto self = shared_from_this();
            call = Http::Send(
                {.url = order.url},
                {.onComplete = [self](const HttpResponse& reply) { self->Step([&] { self->OnComplete(reply); }); },
                 .onHead = [self](const HttpResponse& reply) { self->Step([&] { self->OnHead(reply); }); },
                 .onData = [self](std::string_view bytes) { self->Step([&] { self->OnData(bytes); }); }});
        });
    }

    void Cancel()
    {
        // Step returns early for an ended transfer, so cancelling a finished download leaves its
        // Succeeded status alone.
        Step([this] { Fail(EErrorCode::MiscMayhem, "Cancelled"); });
    }

    Context Poll()
    {
        const std::scoped_lock lock(mutex);
        // Realtime is in seconds and the limit in milliseconds: 181 s of silence gives 181000 >
        // 180000 and fails. Poll takes the lock itself rather than using Step, which would renew
        // lastActivity and keep the limit from being reached.
        if (!context.HasEnded() && (Time::Realtime() - lastActivity) * 1000 > downloadTimeOut)
            Fail(EErrorCode::TimedOut, "Timed out");
        return context;
    }

private:
    template <class Work>
    void Step(Work work)
    {
        const std::scoped_lock lock(mutex);
        if (context.HasEnded())
            return;
        lastActivity = Time::Realtime();
        try
        {
            work();
        }
        catch (const std::exception& exception)
        {
            Fail(EErrorCode::MiscMayhem, exception.what());
        }
    }

    void OnHead(const HttpResponse& reply)
    {
        // Redirects count as failures too; failing here ends the transfer, so the body of such a
        // reply is not written to the file.
        if (reply.status >= 300)
            return Fail(EErrorCode::MiscMayhem, fmt::format("EndGetResponse threw: HTTP status {}", reply.status));
        // An unknown size is taken from the reply. A known one must match: with 1000 expected and
        // 0 received so far, a length of 990 is a SizeMismatch before any data is written.
        if (context.status == EStatus::DownloadInProgress_SizeUnknown)
            context.size = static_cast<int>(reply.contentLength);
        else if (reply.contentLength + context.count != context.size)
            return Fail(EErrorCode::SizeMismatch,
                        fmt::format("Size mismatch. Expected: {0}, but had: {1} plus got: {2} is: {3}", context.size,
                                    context.count, reply.contentLength, reply.contentLength + context.count));
        context.status = EStatus::DownloadInProgress;
    }

    void OnData(std::string_view bytes)
    {
        // Summed in 64 bits so that the check comes before any narrowing to int. With size 1000
        // and count 900, a piece of 200 makes 1100 and fails without being written.
        const std::int64_t total = context.count + std::ssize(bytes);
        if (total > context.size)
            return Fail(EErrorCode::SizeMismatch,
                        fmt::format("Total read: {0}, more than expected size: {1}", total, context.size));
        file->Write(bytes);
        context.count = static_cast<int>(total);
    }

    void OnComplete(const HttpResponse& reply)
    {
        if (reply.error)
            return Fail(EErrorCode::MiscMayhem,
                        std::string(reply.status == 0 ? "EndGetResponse threw: " : "EndRead threw: ") +
                            reply.error->what());
        if (context.count != context.size)
            return Fail(EErrorCode::SizeMismatch,
                        fmt::format("Total read: {0}, does not match expected size: {1}", context.count, context.size));
        const std::filesystem::path partial = DownloadCacheFile::PartialPathOf(file->FilePath());
        // Checked while the file still has its partial name, so wrong content does not get the
        // final one. Without an expected hash the length alone decides.
        if (order.expectedHash && GetCRC::FromFile(partial) != *order.expectedHash)
        {
            Files::Delete(partial);
            return Fail(EErrorCode::MiscMayhem, "the file does not have the release's digest");
        }
        // Closed before the status changes: if Close throws, Step records a failure rather than a
        // success.
        file->Close(true);
        context.status = EStatus::Succeeded;
    }

    // Expects the mutex to be held. The status is set before the abort, so later callbacks find
    // the transfer ended and are dropped by Step.
    void Fail(EErrorCode code, const std::string& description)
    {
        context.status = EStatus::Failed;
        context.errorCode = code;
        context.error = "Downloading " + order.url + ", " + description;
        file.reset();
        if (const auto running = call.lock())
            running->Abort();
    }

    std::mutex mutex;
    Order order;
    Context context;
    std::optional<DownloadCacheFile> file;
    // Weak, so the transfer does not keep the call alive; once the call is gone there is nothing
    // to abort.
    std::weak_ptr<HttpCall> call;
    double lastActivity = 0;
};

float HttpDownload::Context::Progress() const
{
    // 500 of 2000 bytes gives 0.25. The size check avoids dividing by zero, and an unknown size or
    // a failure reports 0.
    if (status == EStatus::DownloadInProgress && size > 0)
        return static_cast<float>(count) / static_cast<float>(size);
    return status == EStatus::Succeeded ? 1 : 0;
}

void HttpDownload::Begin(Order order)
{
    // An ended transfer still occupies the slot, so a new order needs Reset first.
    if (transfer)
        return;
    transfer = std::make_shared<Transfer>(std::move(order));
    transfer->Start();
}

void HttpDownload::Reset()
{
    if (const auto stopped = std::exchange(transfer, nullptr))
        stopped->Cancel();
}

HttpDownload::Context HttpDownload::CurrentContext()
{
    return transfer ? transfer->Poll() : Context();
}

} // namespace glimmets
