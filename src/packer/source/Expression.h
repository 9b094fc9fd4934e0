#pragma once

#include "packer/source/Node.h"

namespace packer
{

/// The names that an expression can read: its own, then those of the scope around it.
class Scope
{
public:
    explicit Scope(const Scope* outer = nullptr) : outer(outer) {}

    void Define(std::string name, Node value) { values.Set(std::move(name), std::move(value)); }
    const Node* Find(std::string_view name) const;

private:
    const Scope* outer;
    Node values;
};

/// The value of an expression such as `round(100 * pow(1.2, level))` or `hero.name`; docs/content.md has the rules.
Node Evaluate(std::string_view expression, const Scope& scope, const Place& place);

/// Replaces each `$(expression)` in a text. A text that is nothing else becomes the value itself, of any kind.
Node Substitute(const std::string& text, const Scope& scope, const Place& place);

/// Calls `body` with a scope for each item of a list or each key of a map. `names` is "item", or "index, item" for
/// a list and "key, value" for a map.
void ForEach(std::string_view names, const Node& values, const Scope& scope,
             const std::function<void(const Scope&)>& body);

/// Calls `body` for every combination of the variables of a map like `{ element: [fire, water], level: 1..5 }`.
void ForEachCombination(const Node& variables, const Scope& scope, const std::function<void(const Scope&)>& body);

} // namespace packer
