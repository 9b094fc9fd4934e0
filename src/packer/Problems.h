#pragma once

#include "packer/source/Node.h"

namespace packer
{

/// Collects the faults of a whole run from any thread, so that all can be reported at once.
class Problems
{
public:
    void Add(const Place& place, const std::string& message);
    /// Runs `work` and notes what it throws, at `place` unless the error names its own. True when nothing was thrown.
    bool Guard(Place place, const std::function<void()>& work);

    /// Sorted, and each only once however often a faulty piece was used.
    std::vector<std::string> All() const;

private:
    void Add(const PackError& error);

    mutable std::mutex mutex;
    std::set<std::string> messages;
};

} // namespace packer
