// The connections on which no player has logged in, and the memory that they make the server hold, kept within
// bounds so that strangers cannot crowd out the players. A new stranger past their number closes the oldest one;
// memory past what all of them may hold closes the oldest that hold any; memory past what one address may hold is
// refused. Once a player has logged in on a connection it is no longer counted. All calls come from one thread.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace server
{

class Strangers
{
    struct Record;

public:
    struct Limits
    {
        size_t connections = 0;
        size_t bytes = 0;
        size_t bytesPerAddress = 0;
    };

    /// One connection, from its acceptance until it ends.
    class Visitor
    {
    public:
        Visitor(Visitor&& other) noexcept;
        Visitor& operator=(Visitor&&) = delete;
        ~Visitor();

        /// False once a player has logged in on it.
        bool IsStranger() const;
        /// Sets how much the connection holds. Answers false, changing nothing, when more would not fit in its
        /// address's share or in the whole, or when it has been closed to make room; to fit in the whole, the oldest
        /// other strangers that hold anything are closed. A player's connection may hold anything.
        bool Hold(size_t bytes);
        /// A player has logged in on it: it holds nothing more that counts.
        void LogIn();
        /// How to close the connection when room is made. Called at once when that has already happened.
        void SetClose(std::function<void()> close);

    private:
        friend class Strangers;
        explicit Visitor(std::shared_ptr<Record> record);

        std::shared_ptr<Record> record;
    };

    explicit Strangers(const Limits& limits);
    Strangers(const Strangers&) = delete;

    /// A new connection from that address; the oldest strangers are closed as its room needs.
    Visitor Arrive(const std::string& address);

private:
    enum class State
    {
        Stranger,
        Player,
        Closed
    };

    struct Record
    {
        Strangers& strangers;
        std::string address;
        size_t bytes = 0;
        State state = State::Stranger;
        std::function<void()> close;
        std::list<std::shared_ptr<Record>>::iterator place;
    };

    void SetBytes(Record& record, size_t bytes);
    /// Stops counting it, as it ends, logs in or is closed.
    void Leave(Record& record, State state);
    void Close(Record& record);

    const Limits limits;
    /// The oldest first.
    std::list<std::shared_ptr<Record>> arrivals;
    std::map<std::string, size_t> bytesOfAddress;
    size_t bytes = 0;
};

} // namespace server
