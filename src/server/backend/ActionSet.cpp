/*
 * Holds named sets of item amounts to take from and give to an account, and answers the two
 * backend calls about them. Both calls look names up in one Catalogue kept in the context's state.
 * Listing turns sets into documents; executing goes through Get, Apply and Result in that order,
 * since the result reports what the account has changed.
 */
#include "server/backend/ActionSet.h"

#include "server/backend/PlayerData.h"

namespace server
{
namespace
{

// Sets from the content go in first and those of the registered sources after, each by assignment,
// so a source's set replaces a content set of the same name.
struct Catalogue
{
    explicit Catalogue(Context& context)
    {
        for (const auto& [name, definition] : context.content.Merged("actionsets").AsObject())
            sets[name] = ActionSet::Read(name, definition);
        for (const auto& [family, source] : ActionSetSource::All())
        {
            for (const ActionSet& set : source(context))
                sets[set.name] = set;
        }
    }

    std::map<std::string, ActionSet> sets;
};

// A null definition, from a set without that key, gives an empty list, so a set may only take or
// only give.
ActionSet::Amounts ReadAmounts(const Json* definition)
{
    ActionSet::Amounts amounts;
    if (definition)
    {
        for (const auto& [item, amount] : definition->AsObject())
            amounts.emplace_back(item, amount.AsInt());
    }
    return amounts;
}

// Amounts keep their sign and the operation alone tells the direction: 5 of an item under
// "subtract" becomes SUBTRACT with the text "5".
void AddActions(Json& list, const char* operation, const ActionSet::Amounts& amounts)
{
    for (const auto& [item, amount] : amounts)
    {
        list.Append(Json::Object{{"operation", operation},
                                 {"operand1Type", "VIRTUAL_ITEM"},
                                 {"operand1", item},
                                 {"operand2Type", "CONSTANT"},
                                 {"operand2", std::to_string(amount)}});
    }
}

/// Unknown names are left out, and a name given again is answered once, so that a list of repeats cannot make a reply
/// many times its size while everyone else waits; without names, all sets are listed.
Json GetActionSetInfo(BackendCall& call)
{
    Json list = Json::Array();
    if (const Json* names = call.request.Find("actionSets"))
    {
        std::set<std::string> answered;
        for (const Json& name : names->AsArray())
        {
            const ActionSet* set = ActionSet::Find(call.context, name.AsString());
            // The set is tested first, so an unknown name is never noted as answered.
            if (set && answered.insert(name.AsString()).second)
                list.Append(set->Document());
        }
    }
    else
    {
        for (const auto& [name, set] : call.context.State<Catalogue>().sets)
            list.Append(set.Document());
    }
    return Json::Object{{"actionSets", std::move(list)}};
}

Json ExecActionSet(BackendCall& call)
{
    const ActionSet& set = ActionSet::Get(call.context, call.request.At("action").AsString());
    set.Apply(call.account);
    return set.Result(call.context, call.account);
}

const BackendEndpoint getActionSetInfo{"getActionSetInfo", GetActionSetInfo};
const BackendEndpoint execActionSet{"execActionSet", ExecActionSet};

} // namespace

ActionSet ActionSet::Read(const std::string& name, const Json& definition)
{
    // Both lists have the same type, so swapping them would still compile and turn costs into
    // gains.
    return {name, ReadAmounts(definition.Find("subtract")), ReadAmounts(definition.Find("add"))};
}

// The pointer leads into the catalogue's map and is valid only as long as that entry; an unknown
// name gives null, where Get refuses instead.
const ActionSet* ActionSet::Find(Context& context, const std::string& name)
{
    const auto& sets = context.State<Catalogue>().sets;
    const auto found = sets.find(name);
    return found == sets.end() ? nullptr : &found->second;
}

const ActionSet& ActionSet::Get(Context& context, const std::string& name)
{
    if (const ActionSet* set = Find(context, name))
        return *set;
    throw Refusal("NotFound", "No such action set", Refusal::NotFound);
}

// Costs go before gains, so Spend sees the balance without what this same set is about to add. A
// count below 1 is refused before anything changes: 5 times -2 would otherwise spend -10.
void ActionSet::Apply(Account& account, int times) const
{
    if (times < 1)
        throw Refusal("BadRequest", "The count must be at least 1");
    for (const auto& [item, amount] : subtract)
        account.Spend(item, int64_t{amount} * times);
    for (const auto& [item, amount] : add)
        account.Add(item, int64_t{amount} * times);
}

Json ActionSet::Document() const
{
    Json actions = Json::Array();
    AddActions(actions, "SUBTRACT", subtract);
    AddActions(actions, "ADD", add);
    return Json::Object{{"name", name}, {"actionList", std::move(actions)}};
}

// The items come from the account's own list of changes, not from this set's amounts, so call it
// after Apply.
Json ActionSet::Result(Context& context, const Account& account) const
{
    return Json::Object{{"actionSet", name},
                        {"updatedAt", Json::Date{context.Now()}},
                        {"items", ItemDocuments(account.ChangedItems())}};
}

} // namespace server
