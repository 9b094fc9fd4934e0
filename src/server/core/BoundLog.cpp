/*
 * Turns bites into log lines through one map of open intervals, guarded by the mutex. `Note`
 * either opens an entry and writes its line, or only counts into the entry it finds; `FlushEnded`
 * later writes the counts and renews or drops the entry. Both end in `Write`, which decides when
 * the file is rotated.
 */
#include "server/core/BoundLog.h"

#include "engine/core/Log.h"

#include <system_error>

namespace server
{
namespace
{

/// The accounts of a sum that are told apart; past this many, the sum says "at least".
constexpr size_t CountedAccounts = 100;
/// How often the open intervals are looked through, at most.
constexpr Timestamp FlushEvery = Second;
constexpr const char* Others = "others";

std::string_view NameOf(BoundBite::Outcome outcome)
{
    switch (outcome)
    {
    case BoundBite::Outcome::Refused:
        return "refused";
    case BoundBite::Outcome::GaveWay:
        return "gave-way";
    case BoundBite::Outcome::Cut:
        return "cut";
    }
    return "acted";
}

// The view points into `key`, so that string must outlive it; a temporary lasts until the whole
// format call is done.
std::string_view AddressOf(const std::string& key)
{
    return key.empty() ? std::string_view("unknown") : std::string_view(key);
}

} // namespace

BoundLog::BoundLog(std::filesystem::path file, const BoundLogLimits& limits, Clock::Source now)
    : file(std::move(file)), limits(limits), now(std::move(now))
{
    std::error_code error;
    // `this->file`, as the parameter of that name has been moved from. A file left from before
    // counts towards rotation, since it is appended to.
    const auto size = std::filesystem::file_size(this->file, error);
    written = error ? 0 : size_t(size);
    out.open(this->file, std::ios::app | std::ios::binary);
}

std::string BoundLog::Line(Timestamp at, const BoundBite& bite)
{
    std::string line = fmt::format("{} bound={} {} address={}", FormatUtc(at), bite.bound, NameOf(bite.outcome),
                                   AddressOf(bite.address.Text()));
    if (bite.account)
        line += fmt::format(" account={}", *bite.account);
    return line;
}

std::string BoundLog::SumLine(Timestamp at, const Key& key, const Repeats& repeats, Timestamp interval)
{
    const auto& [bound, outcome, address] = key;
    std::string line = fmt::format("{} bound={} {} address={} repeated={} in={}s", FormatUtc(at), bound,
                                   NameOf(outcome), AddressOf(address), repeats.times, interval / Second);
    if (!repeats.accounts.empty())
        line += fmt::format(" accounts={}{}", repeats.accounts.size() >= CountedAccounts ? "at least " : "",
                            repeats.accounts.size());
    return line;
}

void BoundLog::Note(const BoundBite& bite)
{
    const Timestamp at = now();
    const std::lock_guard lock(mutex);
    if (at - lastFlushed >= FlushEvery)
        FlushEnded(at);
    Key key{std::string(bite.bound), bite.outcome, bite.address.Text()};
    auto found = open.find(key);
    // A key already open keeps its own entry even when the places are used up. With `addresses` at
    // 2, a third address is looked up again under the shared key.
    if (found == open.end() && ownLines >= limits.addresses)
    {
        std::get<2>(key) = Others;
        found = open.find(key);
    }
    if (found != open.end())
    {
        Repeats& repeats = found->second;
        // The first bite has its own line, so only later ones count: five in an interval give that
        // line, then `repeated=4`.
        ++repeats.times;
        if (bite.account && repeats.accounts.size() < CountedAccounts)
            repeats.accounts.insert(*bite.account);
        return;
    }
    // Read before `key` is moved into the map.
    const bool isOthers = std::get<2>(key) == Others;
    ownLines += isOthers ? 0 : 1;
    open.emplace(std::move(key), Repeats{.since = at});
    static const AddressKey others(Others);
    Write(Line(at, isOthers ? BoundBite{.bound = bite.bound, .outcome = bite.outcome, .address = others} : bite));
}

void BoundLog::Flush()
{
    const Timestamp at = now();
    const std::lock_guard lock(mutex);
    FlushEnded(at);
}

// The caller must hold the mutex, as `Note` and `Flush` do; locking it again here would not work.
void BoundLog::FlushEnded(Timestamp at)
{
    lastFlushed = at;
    // An interval with repeats is summed and begins again, so that a bound that keeps acting on an address writes
    // one line per interval; one without any ends.
    for (auto entry = open.begin(); entry != open.end();)
    {
        Repeats& repeats = entry->second;
        if (at - repeats.since < limits.interval)
        {
            ++entry;
            continue;
        }
        if (repeats.times == 0)
        {
            // Frees a place for another address; the shared entry never took one.
            if (std::get<2>(entry->first) != Others)
                --ownLines;
            entry = open.erase(entry);
            continue;
        }
        Write(SumLine(at, entry->first, repeats, limits.interval));
        repeats = {.since = at};
        ++entry;
    }
}

void BoundLog::Write(const std::string& line)
{
    engine::Log::Info(line);
    // The current file holds half of what the two may; then it becomes the older one.
    if (written > 0 && written + line.size() + 1 > limits.bytes / 2)
    {
        // With `bytes` at 1000, 480 written and a line of 30, 480 + 31 passes 500 and the file
        // rotates. The stream is closed first, because one that is still open cannot be opened
        // again.
        out.close();
        std::error_code error;
        std::filesystem::path older = file;
        older += ".1";
        std::filesystem::rename(file, older, error);
        out.open(file, std::ios::trunc | std::ios::binary);
        written = 0;
    }
    // A line too long for half by itself goes only to the engine's log.
    if (line.size() + 1 > limits.bytes / 2)
        return;
    out << line << '\n';
    out.flush();
    written += line.size() + 1;
}

} // namespace server
