/*
 * Reads action sets, and the results of carrying them out, from backend replies, and registers the
 * fields of actions and action sets under their names. The reply readers nest: a set reads its
 * list of actions, and a result reads its items and game data.
 */
#include "game/publisher/backend/ActionSet.h"

namespace glimmets
{

void Ambervault::Action::Describe(Type<Action>& type)
{
    type.Field("operation", &Action::operation);
    type.Field("operand1Type", &Action::operand1Type);
    type.Field("operand1", &Action::operand1);
    type.Field("operand2Type", &Action::operand2Type);
    type.Field("operand2", &Action::operand2);
}

// Both operands stay text here; `ActionSetData` parses the amount later, so "SUBTRACT" with "50"
// becomes -50 there.
Ambervault::Action Ambervault::Action::FromBSONResponse(const Json& document)
{
    const BsonReader in(document);
    return {.operation = in.Text("operation"),
            .operand1Type = in.Text("operand1Type"),
            .operand1 = in.Text("operand1"),
            .operand2Type = in.Text("operand2Type"),
            .operand2 = in.Text("operand2")};
}

void ActionSet::Describe(Type<ActionSet>& type)
{
    type.Field("name", &ActionSet::name);
    // Registered as "actions", whereas `FromBSONResponse` reads the same list from "actionList";
    // the two names belong to different formats.
    type.Field("actions", &ActionSet::actions);
    type.Field("desc", &ActionSet::desc);
    type.Field("metaData", &ActionSet::metaData);
}

ActionSet ActionSet::FromBSONResponse(const Json& document)
{
    const BsonReader in(document);
    return {.name = in.Text("name"),
            .actions = Ambervault::Action::FromBSONArrayResponse(in.Value("actionList")),
            .desc = in.OptionalText("desc"),
            .metaData = in.OptionalText("metaData")};
}

ActionSetResult ActionSetResult::FromBSONResponse(const Json& document)
{
    const BsonReader in(document);
    ActionSetResult result{.actionSet = in.Text("actionSet"), .updatedAt = in.Date("updatedAt")};
    // A reply may leave out either list, which then stays empty.
    if (in.Has("items"))
        result.items = VirtualItem::FromBSONArrayResponse(in.Value("items"));
    if (in.Has("data"))
        result.gameData = GameDataBase::FromBSONResponseArray(in.Value("data"));
    return result;
}

} // namespace glimmets
