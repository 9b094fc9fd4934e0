/*
 * Turns written nodes into plain ones by substituting expressions, running `if` and `for` members
 * and resolving `extends` and `use`. A document, or a map that names others, becomes a list of
 * layers with the most derived first. AddLayer and AddUsedLayers call each other to follow the
 * names depth first, and Flatten then merges the layers from the back. Layers already in the list
 * also supply the arguments for the parameters of those added after them, so the order in which
 * layers are added matters.
 */
#include "packer/source/Expander.h"

#include "packer/source/Merge.h"

namespace packer
{
namespace
{

// The number of layers that may be nested in one another; a document that leads back to itself is
// stopped at the 65th.
constexpr int deepestUse = 64;
// Members that describe the document itself and are left out of its layer. Of these, `params` is
// read separately in AddLayer.
constexpr std::array headerKeys = {"kind", "asset", "family", "params", "piece"};

// A `for` key also needs ` in `, so a member called `for sale` stays an ordinary one.
bool IsControl(const Node& member)
{
    const std::string& key = member.Key();
    return key.starts_with("if ") || (key.starts_with("for ") && key.find(" in ") != key.npos);
}

/// Runs the body of an `if condition` or `for names in values` member as often as it says.
void Repeat(const Node& control, const Scope& scope, const std::function<void(const Scope&)>& body)
{
    const std::string_view key = control.Key();
    if (key.starts_with("if "))
    {
        if (Evaluate(key.substr(3), scope, control.Where()).IsTruthy())
            body(scope);
        return;
    }
    // The first ` in ` separates the names from the values. In `for item in items` it is found at
    // 8, which gives `item` from 4 and `items` from 12.
    const size_t in = key.find(" in ");
    ForEach(key.substr(4, in - 4), Evaluate(key.substr(in + 4), scope, control.Where()), scope, body);
}

/// The layers run from the most derived document to its furthest base.
Node Flatten(std::vector<Node> layers)
{
    Node result = Node::Map();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        Merge(result, std::move(*layer));
    return result;
}

/// Removes a parameter's argument from every layer; the most derived one counts.
std::optional<Node> TakeArgument(std::vector<Node>& layers, const std::string& name)
{
    std::optional<Node> argument;
    // Goes from the furthest base to the most derived layer, so the last value found replaces the
    // earlier ones. Taking it from every layer keeps the argument from showing up as a member of
    // the result.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
    {
        if (std::optional<Node> given = layer->Take(name))
            argument = std::move(given);
    }
    return argument;
}

} // namespace

Node Expander::Expand(const Description& description)
{
    std::vector<Node> layers;
    AddLayer(layers, description);
    return Flatten(std::move(layers));
}

Node Expander::Expand(const Node& node, const Scope& scope)
{
    if (node.IsText())
        return Substitute(node.AsText(), scope, node.Where());
    if (node.IsList())
    {
        Node list = Node::List(node.Where());
        for (const Node& item : node.Items())
            AddItem(list, item, scope);
        return list;
    }
    if (!node.IsMap())
        return node;
    Node map = Node::Map(node.Where());
    AddMembers(map, node, scope);
    // Checked after the members are expanded, so the names may contain expressions or come from
    // inside an `if`.
    if (!map.Has("use") && !map.Has("extends"))
        return map;
    std::vector<Node> layers;
    // The map itself is the most derived layer, and its members can therefore be arguments for
    // what it uses.
    layers.push_back(std::move(map));
    AddUsedLayers(layers);
    return Flatten(std::move(layers));
}

void Expander::AddItem(Node& list, const Node& item, const Scope& scope)
{
    if (item.IsText() && item.AsText().starts_with("...$("))
    {
        // Dropping the three dots leaves an expression whose items are added one by one, so a list
        // of three becomes three items rather than one nested list.
        Node spread = Substitute(item.AsText().substr(3), scope, item.Where());
        for (Node& value : spread.Items())
            list.Append(std::move(value));
    }
    else if (item.IsMap() && item.Size() == 1 && IsControl(item.Items()[0]))
    {
        // The body may be a list of items or a single item. Each goes through AddItem again, so
        // loops, conditions and spreads can be nested.
        const Node& body = item.Items()[0];
        Repeat(body, scope, [&](const Scope& inner) {
            for (const Node& each : body.IsList() ? std::span(body.Items()) : std::span(&body, 1))
                AddItem(list, each, inner);
        });
    }
    else
        list.Append(Expand(item, scope));
}

void Expander::AddMembers(Node& map, const Node& source, const Scope& scope)
{
    if (source.IsList())
        source.Fail("expected members here; to repeat list items, begin the line with '- '");
    for (const Node& member : source.Items())
        AddMember(map, member, scope);
}

void Expander::AddMember(Node& map, const Node& member, const Scope& scope)
{
    // The members of a control go straight into the surrounding map, and the control's own key
    // disappears.
    if (IsControl(member))
        return Repeat(member, scope, [&](const Scope& inner) { AddMembers(map, member, inner); });
    Node value = Expand(member, scope);
    // An expression that yields null drops the member, so that a parameter without a value does
    // not override what a base says. A null that was not written as text is kept.
    const bool isUnsetParameter = value.IsNull() && member.IsText();
    if (isUnsetParameter)
        return;
    std::string key = Substitute(member.Key(), scope, member.Where()).AsText();
    // A key can come up twice, for instance from two conditions or from turns of a loop, and its
    // values are then merged.
    if (Node* existing = map.Find(key))
        Merge(*existing, std::move(value));
    else
        map.Set(std::move(key), std::move(value));
}

void Expander::AddLayer(std::vector<Node>& layers, const Description& description)
{
    const Node& source = *description.source;
    if (++depth > deepestUse)
        source.Fail(fmt::format("'{}' uses itself", description.path));
    Scope scope(description.scope.get());
    // Parameters are defined in the order written, so a default can read those before it. A
    // default is only expanded if no layer gives an argument.
    for (const Node& parameter : source["params"].Items())
    {
        std::optional<Node> argument = TakeArgument(layers, parameter.Key());
        scope.Define(parameter.Key(), argument ? std::move(*argument) : Expand(parameter, scope));
    }
    Node layer = Node::Map(source.Where());
    for (const Node& member : source.Items())
    {
        if (std::ranges::find(headerKeys, member.Key()) == headerKeys.end())
            AddMember(layer, member, scope);
    }
    // The layer must be in the list before the next call, which reads the names from the last
    // layer and lets its members serve as arguments.
    layers.push_back(std::move(layer));
    AddUsedLayers(layers);
    --depth;
}

void Expander::AddUsedLayers(std::vector<Node>& layers)
{
    std::vector<Node> names;
    for (const char* key : {"extends", "use"})
    {
        std::optional<Node> used = layers.back().Take(key);
        if (used && used->IsList())
            names.insert(names.end(), used->Items().begin(), used->Items().end());
        else if (used)
            names.push_back(std::move(*used));
    }
    // The names are walked backwards because later layers are merged earlier. For `use: [A, B]`
    // the list holds B and its bases, then A and its bases, so A is merged first and B on top of
    // it.
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        AddLayer(layers, library.Find(name->AsText(), name->Where(), kind));
}

} // namespace packer
