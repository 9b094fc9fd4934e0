#include "server/core/Faults.h"

namespace server
{

void Faults::Add(Fault fault)
{
    const std::lock_guard lock(mutex);
    faults.push_back(std::move(fault));
}

void Faults::Clear()
{
    const std::lock_guard lock(mutex);
    faults.clear();
}

std::optional<Fault> Faults::Draw(const HttpRequest& request)
{
    const std::lock_guard lock(mutex);
    for (Fault& fault : faults)
    {
        const auto matches = [&](const std::string& text) { return text.find(fault.match) != std::string::npos; };
        if (fault.times == 0 || !(matches(request.path) || matches(request.body)))
            continue;
        if (!std::bernoulli_distribution(fault.probability)(random))
            continue;
        if (fault.times != Fault::Always)
            --fault.times;
        ++struck;
        return fault;
    }
    return std::nullopt;
}

} // namespace server
