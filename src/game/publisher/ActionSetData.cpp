/*
 * Splits the name of a backend action set into pieces and reduces its actions to one signed amount
 * per item.
 */
#include "game/publisher/ActionSetData.h"

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace glimmets
{

void ActionSetDTO::Describe(Type<ActionSetDTO>& type)
{
    type.Field("AmbervaultActionSetInfo", &ActionSetDTO::AmbervaultActionSetInfo);
}

ActionSetData::ActionSetData(const ActionSet& actionSet) : FullName(actionSet.name)
{
    const size_t dot = FullName.find('.');
    // Without a dot, `dot` is npos and the whole name becomes the prefix.
    Prefix = FullName.substr(0, dot);
    if (dot != std::string::npos)
        Identifiers = Strings::Split(FullName.substr(dot + 1), '.');

    for (const Ambervault::Action& action : actionSet.actions)
    {
        const std::optional<int> amount = TryParseInt(action.operand2);
        // The smallest int is refused as well, because negating it for a subtraction would
        // overflow.
        if (!amount || *amount == std::numeric_limits<int>::min())
            Log::Error(fmt::format("The action set '{}' has the amount '{}'", FullName, action.operand2));
        else if (!ItemChanges.contains(action.operand1))
            ItemChanges.Add(action.operand1, action.operation == Ambervault::Action::Subtract ? -*amount : *amount);
    }
}

} // namespace glimmets
