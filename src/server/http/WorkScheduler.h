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

    /// Handshakes take `handshakeShare` of the thread's time, and up to `handshakeBurst` at once after a pause.
    WorkScheduler(asio::io_context& context, double handshakeShare, std::chrono::milliseconds handshakeBurst)
        : context(context), handshakeShare(handshakeShare), handshakeBurst(handshakeBurst),
          handshakeLeft(handshakeBurst)
    {
    }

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

    /// Calls `work`, a step of a TLS handshake, which the TLS library takes up as its read completes, in a turn of
    /// the connection's address. Handshakes together take no more than their share of the thread: past it, their steps
    /// wait, and the one whose address has had the least of the thread lately goes first, so that a crowd that only
    /// opens connections can neither hold the thread nor keep a newcomer's handshake waiting behind its own. Steps that
    /// still wait as the server stops are let go undone.
    void Handshake(const AddressKey& address, std::function<void()> work)
    {
        steps.push_back({address.Text(), std::move(work)});
        TakeUpStep();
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

    /// Nothing more is done once the thread has stopped, as the waiting connections are let go. A handshake's step
    /// that waits holds what would go on with its connection, which is let go here, while the context that it belongs
    /// to still stands.
    void Stop()
    {
        isStopped = true;
        if (const auto ticket = std::exchange(stepTicket, std::nullopt))
            order.Cancel(*ticket);
        const auto waiting = std::exchange(steps, {});
        paceWait.reset();
    }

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

    /// After a turn longer than a round, the next round waits for one more pass of the thread's queue: what was
    /// ready as the turn ended goes on, and what has come in meanwhile is read and put in line, before another long
    /// turn can start. Otherwise each step of a short request would wait out a long turn of its own.
    void Schedule(bool afterLongTurn = false)
    {
        if (isScheduled)
            return;
        isScheduled = true;
        const auto round = [this] {
            isScheduled = false;
            const auto began = Clock::now();
            bool wasLong = false;
            for (auto now = began; !isStopped && now - began < Round;)
            {
                const auto ended = TakeTurn(now);
                if (!ended)
                    return;
                wasLong = *ended - now > Round;
                now = *ended;
            }
            if (!isStopped && order.Waiting() > 0)
                Schedule(wasLong);
        };
        if (afterLongTurn)
            asio::post(context, [this, round] {
                if (!isStopped)
                    asio::post(context, round);
                else
                    isScheduled = false;
            });
        else
            asio::post(context, round);
    }

    asio::io_context& context;
    ServingOrder order;
    const ServingOrder::Whose* running = nullptr;
    /// Shared by what the running work sends, once it sends something.
    std::shared_ptr<const ServingOrder::Whose> runningShared;
    Clock::time_point lastEnded{};
    bool isScheduled = false;
    bool isStopped = false;

    struct Step
    {
        std::string address;
        std::function<void()> work;
    };

    /// The time that handshakes have left of their share, as it has refilled since it was last looked at.
    Clock::duration HandshakeTimeLeft(Clock::time_point now)
    {
        const auto refilled = std::chrono::duration_cast<Clock::duration>((now - handshakeAt) * handshakeShare);
        handshakeLeft = std::min<Clock::duration>(handshakeBurst, handshakeLeft + refilled);
        handshakeAt = now;
        return handshakeLeft;
    }

    /// Puts the handshake step to go next in line, unless one is in line already or handshakes have used up their
    /// share, and then once they have time again. One at a time, so that the share is spent before the next goes.
    void TakeUpStep()
    {
        if (stepTicket || steps.empty() || isStopped)
            return;
        const auto now = Clock::now();
        if (const auto left = HandshakeTimeLeft(now); left <= Clock::duration::zero())
            return AwaitHandshakeTime(std::chrono::duration_cast<Clock::duration>(-left / handshakeShare));
        const auto next =
            std::ranges::min_element(steps, {}, [&](const Step& step) { return order.UseOf(step.address, now); });
        auto whose = std::make_shared<const ServingOrder::Whose>(ServingOrder::Whose{next->address, std::nullopt});
        stepTicket = order.Queue(next->address, std::nullopt, [this, whose, work = std::move(next->work)] {
            stepTicket.reset();
            running = whose.get();
            const auto began = Clock::now();
            // What the TLS library calls as its read completes does not throw; should anything, the turn still ends.
            try
            {
                work();
            }
            catch (...)
            {
            }
            handshakeLeft -= Clock::now() - began;
            running = nullptr;
            runningShared.reset();
            asio::post(context, [this] { TakeUpStep(); });
        });
        steps.erase(next);
        Schedule();
    }

    void AwaitHandshakeTime(Clock::duration wait)
    {
        if (paceWait)
            return;
        paceWait.emplace(context, wait);
        paceWait->async_wait([this](beast::error_code error) {
            if (error)
                return;
            paceWait.reset();
            TakeUpStep();
        });
    }

    const double handshakeShare;
    const Clock::duration handshakeBurst;
    Clock::duration handshakeLeft;
    Clock::time_point handshakeAt = Clock::now();
    /// The handshakes' steps that wait for their turn, the oldest first, and the ticket of the one in line.
    std::deque<Step> steps;
    std::optional<uint64_t> stepTicket;
    /// Set while handshakes wait for their share to refill.
    std::optional<asio::steady_timer> paceWait;
};

} // namespace server
