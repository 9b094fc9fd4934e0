/*
 * Keeps one on/off value and activates objects to match it. Clicks and code both go through
 * SetValue. It switches off the rest of the group, stores and shows the value, then runs the
 * callbacks.
 */
#include "engine/widgets/controls/Toggle.h"

#include "engine/core/Lifetime.h"

namespace engine
{
REGISTER_TYPE(Toggle, Component);

namespace
{
RunState<Handle<Toggle>> current;
}

void Toggle::Describe(Type<Toggle>& type)
{
    type.Field("value", &Toggle::value);
    type.Field("group", &Toggle::group);
    type.OptionalField("onLook", &Toggle::onLook);
    type.OptionalField("offLook", &Toggle::offLook);
    type.OptionalField("page", &Toggle::page);
    type.Field("onChange", &Toggle::onChange);
    type.Method("Switch", &Toggle::OnClick);
}

Handle<Toggle> Toggle::Current()
{
    return *current;
}

void Toggle::SetValue(bool on)
{
    if (value == on)
        return;
    // This toggle is still off here, so the walk over the group passes it by. The nested calls
    // pass false and go no deeper.
    if (on && group != 0)
        SwitchOthersOff();
    value = on;
    Show();
    // A callback may set another toggle, so the outer one is put back afterwards.
    const Handle<Toggle> outer = std::exchange(*current, this);
    onChange.Execute(*this);
    *current = outer;
}

void Toggle::OnClick()
{
    // In a group, a click on the toggle that is on changes nothing.
    if (Enabled())
        SetValue(group != 0 || !value);
}

void Toggle::SwitchOthersOff()
{
    if (const auto parent = GetObject().Parent())
        for (const Handle<Toggle>& other : parent->GetComponentsInChildren<Toggle>(Inactive::Include))
            if (other && other->group == group)
                other->SetValue(false);
}

void Toggle::Show()
{
    for (const auto& [object, shown] : {std::pair(onLook, value), {offLook, !value}, {page, value}})
        if (object)
            object->SetActive(shown);
}

} // namespace engine
