#include "server/http/Strangers.h"

#include <algorithm>

namespace server
{

Strangers::Visitor::Visitor(std::shared_ptr<Record> record) : record(std::move(record)) {}

Strangers::Visitor::Visitor(Visitor&& other) noexcept : record(std::move(other.record)) {}

Strangers::Visitor::~Visitor()
{
    if (record && record->state == State::Stranger)
        record->strangers.Leave(*record, State::Closed);
}

bool Strangers::Visitor::IsStranger() const
{
    return record->state != State::Player;
}

bool Strangers::Visitor::Hold(size_t wanted)
{
    Record& self = *record;
    if (self.state != State::Stranger)
        return self.state == State::Player;
    Strangers& strangers = self.strangers;
    if (wanted <= self.bytes)
    {
        strangers.SetBytes(self, wanted);
        return true;
    }
    const size_t more = wanted - self.bytes;
    if (strangers.bytesOfAddress[self.address] + more > strangers.limits.bytesPerAddress ||
        wanted > strangers.limits.bytes)
        return false;
    for (auto next = strangers.arrivals.begin(); strangers.bytes + more > strangers.limits.bytes;)
    {
        const std::shared_ptr<Record> oldest = *next++;
        if (oldest.get() != &self && oldest->bytes > 0)
            strangers.Close(*oldest);
    }
    strangers.SetBytes(self, wanted);
    return true;
}

void Strangers::Visitor::LogIn()
{
    if (record->state == State::Stranger)
        record->strangers.Leave(*record, State::Player);
}

void Strangers::Visitor::SetClose(std::function<void()> close)
{
    record->close = std::move(close);
    if (record->state == State::Closed && record->close)
        std::exchange(record->close, nullptr)();
}

Strangers::Strangers(const Limits& limits) : limits(limits) {}

Strangers::Visitor Strangers::Arrive(const std::string& address)
{
    while (!arrivals.empty() && arrivals.size() >= std::max<size_t>(limits.connections, 1))
        Close(*arrivals.front());
    const auto record = std::make_shared<Record>(Record{.strangers = *this, .address = address});
    record->place = arrivals.insert(arrivals.end(), record);
    return Visitor(record);
}

void Strangers::SetBytes(Record& record, size_t wanted)
{
    bytes = bytes - record.bytes + wanted;
    size_t& ofAddress = bytesOfAddress[record.address];
    ofAddress = ofAddress - record.bytes + wanted;
    if (ofAddress == 0)
        bytesOfAddress.erase(record.address);
    record.bytes = wanted;
}

void Strangers::Leave(Record& record, State state)
{
    SetBytes(record, 0);
    record.state = state;
    arrivals.erase(record.place);
}

void Strangers::Close(Record& record)
{
    // The record may go with its place in the list.
    const std::shared_ptr<Record> kept = *record.place;
    Leave(record, State::Closed);
    if (kept->close)
        std::exchange(kept->close, nullptr)();
}

} // namespace server
