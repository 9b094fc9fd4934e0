// What a control calls when it is used, in order. Code adds delegates; a template names handlers, one or a list:
// "OnClose" is the nearest component at or above the control with that method, "$Tabs.Next" one on another object.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Type.h"

namespace engine
{
class Component;

class CallbackList
{
public:
    void Add(Callback callback) { entries.push_back({std::move(callback), {}}); }
    void AddHandler(std::string name) { entries.push_back({{}, std::move(name)}); }
    /// Makes this the only callback.
    void Set(Callback callback);
    void Remove(const Callback& callback);
    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }
    std::vector<std::string> Handlers() const;

    /// The component and the method that a handler's name leads to from `sender`; no component if there is none.
    static std::pair<Handle<Component>, std::string> Resolve(const Component& sender, std::string_view handler);

    /// Calls a snapshot of the list. An error in one call is logged and the rest still run.
    void Execute(Component& sender) const;

private:
    struct Entry
    {
        Callback callback;
        std::string handler;
    };

    std::vector<Entry> entries;
};

DECLARE_CODEC(CallbackList);

} // namespace engine
