// The lines that tell an operator that a bound has acted: a refusal, a connection that gave way to another, or one
// that was cut. Each names the bound's setting, the address key and the account where it is known, and nothing that a
// client sent. The first time that a bound acts on an address within an interval, its line is written at once; its
// repeats within that interval are summed into one line as the interval ends, so that a crowd that keeps a bound
// busy writes a line per address and interval at most, and past `addresses` of them in one interval, the rest of
// each bound's are summed as one. The lines go to a file that is rotated once it holds half of `bytes`, beside one
// older file, and to the server's output as information. May be called from any thread.
#pragma once

#include "server/core/ServerOptions.h"
#include "server/http/BoundBite.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

namespace server
{

class BoundLog
{
public:
    /// The older file takes the file's name with ".1". Sums are written as later bites come, and as `Flush` is called.
    BoundLog(std::filesystem::path file, const BoundLogLimits& limits, Clock::Source now);
    BoundLog(const BoundLog&) = delete;

    void Note(const BoundBite& bite);
    /// Writes the sums of the intervals that have ended.
    void Flush();

    /// The line that says that a bound acted, as it is written.
    static std::string Line(Timestamp at, const BoundBite& bite);

private:
    struct Repeats
    {
        Timestamp since = 0;
        int64_t times = 0;
        /// The accounts of the repeats, a few of them.
        std::set<int64_t> accounts;
    };
    /// A bound's name, its outcome and the address's key, which is "others" for those past `addresses`.
    using Key = std::tuple<std::string, BoundBite::Outcome, std::string>;

    void FlushEnded(Timestamp at);
    void Write(const std::string& line);
    static std::string SumLine(Timestamp at, const Key& key, const Repeats& repeats, Timestamp interval);

    const std::filesystem::path file;
    const BoundLogLimits limits;
    const Clock::Source now;
    std::mutex mutex;
    std::ofstream out;
    size_t written = 0;
    /// The bounds and addresses whose interval has not ended, which are at most `addresses` and one more per bound
    /// and outcome.
    std::map<Key, Repeats> open;
    size_t ownLines = 0;
    Timestamp lastFlushed = 0;
};

} // namespace server
