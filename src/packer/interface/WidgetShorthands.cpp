// The lower-case keys that let a template describe a widget, a stack or a button without naming their classes.
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "packer/PackStep.h"

namespace packer
{
namespace
{
using Keys = std::initializer_list<const char*>;

// Keys that keep their name when they move into a component. `align` is in both the label list and
// the stack list: in a stack, ExpandStack takes it first, so it never reaches the widget.
const Keys widgetKeys = {"size", "anchor", "margin", "offset", "grow", "pivot", "depth", "color", "alpha"};
const Keys labelKeys = {"text", "fontSize", "maxLines", "align", "markup", "effect"};
const Keys stackKeys = {"columns", "spacing", "padding", "align", "justify", "evenly"};

// Looks the member names up in the type registry and returns the first one whose type derives from
// Base, in member order. Members that name no registered type are passed over.
template <class Base>
std::optional<std::string> ComponentDerivedFrom(const Node& object)
{
    for (const Node& member : object.Items())
        if (const auto* type = engine::TypeRegistry::Find(member.Key()); type && type->IsA<Base>())
            return member.Key();
    return std::nullopt;
}

// Finds the component's member or adds an empty map for it, so callers can set fields without
// checking first.
Node& ComponentOf(Node& object, const std::string& name)
{
    Node* existing = object.Find(name);
    return existing ? *existing : object.Set(name, Node::Map(object.Where()));
}

// An absent key changes nothing: the component is not created just because a key could have moved
// there.
void MoveKey(Node& object, const char* key, const std::string& component, const char* field)
{
    if (std::optional<Node> value = object.Take(key))
        ComponentOf(object, component).Set(field, std::move(*value));
}

void MoveKeys(Node& object, Keys keys, const std::string& component)
{
    for (const char* key : keys)
        MoveKey(object, key, component, key);
}

// The stack's children come after any others, which are therefore drawn behind them.
bool ExpandStack(Node& object)
{
    // The first of the three keys that is present decides the direction, and the others are then
    // left untouched. With `children: [a]` and `column: [b, c]` the children become a, b, c.
    for (const auto& [key, direction] : {std::pair("column", "Column"), {"row", "Row"}, {"grid", "Grid"}})
    {
        std::optional<Node> items = object.Take(key);
        if (!items)
            continue;
        Node children = object.Take("children").value_or(Node::List(items->Where()));
        for (Node& item : items->Items())
            children.Append(std::move(item));
        object.Set("children", std::move(children));
        ComponentOf(object, "Stack").Set("direction", Node::Text(direction, items->Where()));
        MoveKeys(object, stackKeys, "Stack");
        return true;
    }
    return false;
}

void ExpandButton(Node& object)
{
    if (object.Has("onClick"))
    {
        // A member whose type derives from Button receives the handler, so a template's own button
        // class is not joined by a plain one.
        MoveKey(object, "onClick", ComponentDerivedFrom<engine::Button>(object).value_or("Button"), "onClick");
        ComponentOf(object, "TouchArea");
    }
}

// `width` and `height` change one half of whatever size was inherited.
void ExpandSize(Node& object)
{
    if (!object.Has("width") && !object.Has("height"))
        return;
    // A single number stands for both axes. With `size: 100` and `width: 50` the result is [50,
    // 100]; without any size, the axis that is not given becomes 0.
    const Node inherited = object.Take("size").value_or(Node::Integer(0));
    const auto axis = [&](const char* key, size_t index) {
        return object.Take(key).value_or(inherited.IsList() ? inherited.Items().at(index) : inherited);
    };
    Node size = Node::List(object.Where());
    size.Append(axis("width", 0));
    size.Append(axis("height", 1));
    object.Set("size", std::move(size));
}

std::string WidgetClassFor(const Node& object)
{
    // A widget component that is written out wins over the guesses from the keys below.
    if (const auto named = ComponentDerivedFrom<engine::Widget>(object))
        return *named;
    if (object.Has("label") || object.Has("text"))
        return "Label";
    return object.Has("sprite") ? "SpriteWidget" : object.Has("picture") ? "TextureWidget" : "Widget";
}

// Reads the fields after they have moved, so `key` here is what the template wrote as `label`.
void RequireArt(const Node& widget, PackJob& job)
{
    if (const Node& sprite = widget["sprite"]; sprite.IsTruthy())
        job.Mention(fmt::format("{}#{}", engine::Atlas::ResourcePath, sprite.AsText()), sprite.Where());
    if (const Node& key = widget["key"]; key.IsTruthy())
        job.RequireText(key);
}

void ExpandWidget(Node& object, PackJob& job)
{
    const bool isStack = ExpandStack(object);
    ExpandButton(object);
    ExpandSize(object);
    // The class must be chosen before the moves below, because they take away the keys it is
    // judged by.
    const std::string widget = WidgetClassFor(object);
    // A stack gets its widget component even if no key moves into it.
    if (isStack)
        ComponentOf(object, widget);
    MoveKey(object, "sprite", widget, "sprite");
    MoveKey(object, "picture", widget, "texture");
    MoveKey(object, "label", widget, "key");
    MoveKeys(object, labelKeys, widget);
    MoveKeys(object, widgetKeys, widget);
    RequireArt(object[widget], job);
}

const NodeShorthand widgetShorthand{ExpandWidget};
} // namespace
} // namespace packer
