// One file, fetched into the cache on the network thread and polled from the main one. It ends as Succeeded only when
// the file is whole, has the right digest and lies under its own name. Dropping it stops it.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class HttpDownload
{
public:
    enum class EStatus
    {
        Created,
        Ready,
        DownloadInProgress_SizeUnknown,
        DownloadInProgress,
        Succeeded,
        Failed
    };
    enum class EErrorCode
    {
        None,
        TimedOut,
        SizeMismatch,
        MiscMayhem
    };

    // How long a download may go without a byte.
    static constexpr int downloadTimeOut = 180000;

    struct Order
    {
        std::string url;
        std::string fileName;
        bool isManifest = false;
        // 0 takes the size from the reply.
        int expectedSize = 0;
        std::optional<std::string> expectedHash;
    };

    struct Context
    {
        float Progress() const;
        bool HasEnded() const { return status == EStatus::Succeeded || status == EStatus::Failed; }

        EStatus status = EStatus::Ready;
        int size = 0;
        int count = 0;
        EErrorCode errorCode = EErrorCode::None;
        std::string error;
    };

    HttpDownload() = default;
    HttpDownload(const HttpDownload&) = delete;
    HttpDownload& operator=(const HttpDownload&) = delete;
    ~HttpDownload() { Reset(); }

    // Ignored unless it is Ready.
    void Begin(Order order);
    // Stops it, leaves its file unfinished and makes it Ready.
    void Reset();
    // Also what notices the time-out.
    Context CurrentContext();

private:
    class Transfer;
    std::shared_ptr<Transfer> transfer;
};

} // namespace glimmets
