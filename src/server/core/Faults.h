#pragma once

#include "server/http/HttpMessage.h"

#include <random>

namespace server
{

/// A mishap that a test wants some requests to meet.
struct Fault
{
    enum class Kind
    {
        /// The request is served; its reply comes `delay` late.
        Delay,
        /// The connection breaks before the request is served.
        DropRequest,
        /// The request is served, then the connection breaks.
        DropReply,
        /// The request is not served; `response` is the answer.
        Fail,
    };
    static constexpr int Always = -1;

    Kind kind = Kind::Fail;
    /// Text in the path or the body, such as "hello/session" or a backend call's name. Empty matches everything.
    std::string match;
    int times = 1;
    double probability = 1;
    std::chrono::milliseconds delay = std::chrono::hours(1);
    HttpResponse response{.status = 500, .body = R"({"errorCode":"Injected","errorMessage":"Injected fault"})"};
};

/// The faults in force. Safe to use from any thread; chances are drawn from a fixed seed.
class Faults
{
public:
    void Add(Fault fault);
    void Clear();
    /// How many requests have met a fault.
    int Struck() const { return struck; }
    /// The first fault that strikes this request, if any does.
    std::optional<Fault> Draw(const HttpRequest& request);

private:
    std::mutex mutex;
    std::vector<Fault> faults;
    std::mt19937 random;
    std::atomic<int> struck = 0;
};

} // namespace server
