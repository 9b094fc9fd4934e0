#pragma once

#include "server/core/Routes.h"

namespace server
{

/// A named recipe of item changes: a price, a reward, or an exchange. Authored in server/actionsets/ as
/// {"<name>": {"subtract": {"<item>": amount}, "add": {"<item>": amount}}}.
struct ActionSet
{
    using Amounts = std::vector<std::pair<std::string, int>>;

    std::string name;
    Amounts subtract;
    Amounts add;

    static ActionSet Read(const std::string& name, const Json& definition);
    /// Null when there is none of that name.
    static const ActionSet* Find(Context& context, const std::string& name);
    /// Refuses the request when there is none.
    static const ActionSet& Get(Context& context, const std::string& name);

    /// Refuses the request when the player cannot pay.
    void Apply(Account& account, int times = 1) const;
    /// {name, actionList}, as the game reads it.
    Json Document() const;
    /// The backend's report of having applied this set to the account.
    Json Result(Context& context, const Account& account) const;
};

/// Adds a family of action sets that is computed from a table rather than authored one by one.
using ActionSetSource = Registration<struct ActionSetSourceKind, std::vector<ActionSet>(Context&)>;

} // namespace server
