#include "engine/widgets/CallbackList.h"

#include "engine/scene/Component.h"

namespace engine
{
namespace
{
Handle<Component> ComponentWith(const SceneObject& object, std::string_view method)
{
    for (const auto& component : object.Components())
        if (FindMethod(*component, method))
            return component.get();
    return {};
}

void CallHandler(Component& sender, const std::string& handler)
{
    const auto [target, method] = CallbackList::Resolve(sender, handler);
    if (!target)
        throw InvalidOperationError(fmt::format("No handler {} for {}", handler, sender.GetObject().Path()));
    // A handler that takes an object is told which control called it.
    const std::type_info* parameter = FindMethod(*target, method)->parameter;
    const bool wantsSender = parameter && *parameter == typeid(Handle<SceneObject>);
    CallMethod(*target, method, wantsSender ? std::any(Handle<SceneObject>(sender.GetObject())) : std::any());
}
} // namespace

void CallbackList::Set(Callback callback)
{
    Clear();
    Add(std::move(callback));
}

void CallbackList::Remove(const Callback& callback)
{
    std::erase_if(entries, [&](const Entry& entry) { return entry.handler.empty() && entry.callback == callback; });
}

std::vector<std::string> CallbackList::Handlers() const
{
    std::vector<std::string> names;
    for (const Entry& entry : entries)
        if (!entry.handler.empty())
            names.push_back(entry.handler);
    return names;
}

std::pair<Handle<Component>, std::string> CallbackList::Resolve(const Component& sender, std::string_view handler)
{
    const size_t dot = handler.starts_with('$') ? handler.rfind('.') : std::string_view::npos;
    const bool namesObject = dot != std::string_view::npos;
    const std::string_view objectName = namesObject ? handler.substr(1, dot - 1) : "";
    const std::string method(namesObject ? handler.substr(dot + 1) : handler);
    for (Handle<SceneObject> scope = sender.GetObject(); scope; scope = scope->Parent())
    {
        const auto owner = !namesObject || scope->Name() == objectName ? scope : scope->FindDescendant(objectName);
        if (const Handle<Component> target = owner ? ComponentWith(*owner, method) : nullptr)
            return {target, method};
    }
    return {nullptr, method};
}

void CallbackList::Execute(Component& sender) const
{
    for (const Entry& entry : std::vector(entries))
        Guarded([&] { entry.handler.empty() ? entry.callback() : CallHandler(sender, entry.handler); });
}

void Codec<CallbackList>::Read(const Json& json, CallbackList& list, ReadContext&)
{
    list.Clear();
    if (json.IsString())
        return list.AddHandler(json.AsString());
    for (const Json& name : detail::ElementsOf(json))
        list.AddHandler(name.AsString());
}

Json Codec<CallbackList>::Write(const CallbackList& list)
{
    return ToJson(list.Handlers());
}

} // namespace engine
