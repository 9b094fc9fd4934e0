// An ordered list of callbacks that, unlike an Event, also calls those added while it is being invoked.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{
class ListMulticaster
{
public:
    void Add(Delegate<void()> callback) { actionList.push_back(std::move(callback)); }

    void Remove(const Delegate<void()>& callback)
    {
        if (const auto found = std::ranges::find(actionList, callback); found != actionList.end())
            actionList.erase(found);
    }

    void Invoke() const
    {
        for (size_t index = 0; index < actionList.size(); ++index)
        {
            const Delegate<void()> callback = actionList[index];
            callback();
        }
    }

private:
    std::vector<Delegate<void()>> actionList;
};
} // namespace glimmets
