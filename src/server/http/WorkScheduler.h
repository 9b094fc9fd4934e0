#pragma once

#include "server/http/ServingOrder.h"
#include "server/http/Wire.h"

namespace server
{

/// Does the work of the requests and messages that have come in on the thread, one at a time, in the order that
/// `ServingOrder` gives. Work that comes to a thread that has been free for a moment is done at once. Otherwise it
/// waits in line, and the line is worked through in a handler of its own, after what else has come in has been read and
/// put in line too, so that a player who has just asked is weighed against those who have asked all along; and for a
/// short while at a time, so that what comes in meanwhile is weighed soon.
class WorkScheduler
{
public:
    using Clock = std::chrono::steady_clock;

    explicit WorkScheduler(asio::io_context& context) : context(context) {}

    /// Does `work`, which must not wait, in its turn; throws what it threw.
    awaitable<void> Run(const AddressKey& address, ServingOrder::Account account, std::function<void()> work)
    {
        const auto now = Clock::now();
        const bool isQuiet = !order.IsBusy() && order.Waiting() == 0 && now - lastEnded > QuietGap;
        asio::steady_timer done(context, asio::steady_timer::time_point::max());
        bool isDone = false;
        std::exception_ptr failure;
        const ServingOrder::Whose whose{address.Text(), account};
        const uint64_t ticket = order.Queue(whose.address, account, [&] {
            running = &whose;
            try
            {
                work();
            }
            catch (...)
            {
                failure = std::current_exception();
            }
            running = nullptr;
            runningShared.reset();
            isDone = true;
            done.cancel();
        });
        // Should the wait end otherwise, as the server stops, the place in line is given up.
        const Leave leave{[&] {
            if (!isDone)
                order.Cancel(ticket);
        }};
        if (isQuiet && !isStopped)
            TakeTurn(now);
        else
            Schedule();
        beast::error_code ignored;
        while (!isDone)
            co_await done.async_wait(asio::redirect_error(use_awaitable, ignored));
        if (failure)
            std::rethrow_exception(failure);
    }

    /// Whose work holds the thread, for what it sends; none outside a turn.
    std::shared_ptr<const ServingOrder::Whose> Running()
    {
        if (running && !runningShared)
            runningShared = std::make_shared<const ServingOrder::Whose>(*running);
        return runningShared;
    }

    /// Time spent since `began` on what that work caused counts as its own.
    void Charge(const std::shared_ptr<const ServingOrder::Whose>& whose, Clock::time_point began)
    {
        if (!whose)
            return;
        const auto now = Clock::now();
        order.Charge(*whose, now, now - began);
    }

    /// Nothing more is done once the thread has stopped, as the waiting connections are let go.
    void Stop() { isStopped = true; }

private:
    struct Leave
    {
        std::function<void()> then;
        ~Leave() { then(); }
    };

    /// How long the thread must have been free for new work to be done without a look at what else has come in.
    static constexpr std::chrono::milliseconds QuietGap{1};
    /// How long the line is worked through before what has come in meanwhile is read.
    static constexpr std::chrono::microseconds Round{200};

    /// Does the work whose turn it is, if any; answers when it ended.
    std::optional<Clock::time_point> TakeTurn(Clock::time_point now)
    {
        if (!order.Next(now))
            return std::nullopt;
        const auto ended = Clock::now();
        order.Finish(ended, ended - now);
        lastEnded = ended;
        return ended;
    }

    void Schedule()
    {
        if (isScheduled)
            return;
        isScheduled = true;
        asio::post(context, [this] {
            isScheduled = false;
            const auto began = Clock::now();
            for (auto now = began; !isStopped && now - began < Round;)
            {
                const auto ended = TakeTurn(now);
                if (!ended)
                    return;
                now = *ended;
            }
            if (!isStopped && order.Waiting() > 0)
                Schedule();
        });
    }

    asio::io_context& context;
    ServingOrder order;
    const ServingOrder::Whose* running = nullptr;
    /// Shared by what the running work sends, once it sends something.
    std::shared_ptr<const ServingOrder::Whose> runningShared;
    Clock::time_point lastEnded{};
    bool isScheduled = false;
    bool isStopped = false;
};

} // namespace server
