// Action sets: named recipes of item changes that the backend keeps and carries out.
#pragma once

#include "game/publisher/backend/GameData.h"
#include "game/publisher/backend/VirtualItem.h"

namespace glimmets
{
namespace Ambervault
{

/// One step. An item action names the item in `operand1` and the amount in `operand2`.
struct Action : BsonListRecord<Action>
{
    static constexpr std::string_view Subtract = "SUBTRACT";
    static constexpr std::string_view VirtualItemOperand = "VIRTUAL_ITEM";

    static void Describe(Type<Action>& type);
    static Action FromBSONResponse(const Json& document);

    std::string operation;
    std::string operand1Type;
    std::string operand1;
    std::string operand2Type;
    std::string operand2;
};

} // namespace Ambervault

struct ActionSet : BsonListRecord<ActionSet>
{
    static void Describe(Type<ActionSet>& type);
    static ActionSet FromBSONResponse(const Json& document);

    std::string name;
    std::vector<Ambervault::Action> actions;
    std::optional<std::string> desc;
    std::optional<std::string> metaData;
};

/// What an executed action set or an applied purchase changed.
struct ActionSetResult
{
    static ActionSetResult FromBSONResponse(const Json& document);

    std::string actionSet;
    DateTime updatedAt;
    std::vector<VirtualItem> items;
    GameDataList gameData;
};

} // namespace glimmets
