// The list of the items that the backend knows, from which the game learns what gear there is.
#include "server/core/Routes.h"

namespace server
{

namespace
{

Json ListItemDefinitions(Call& call)
{
    Json definitions = Json::Array();
    int number = 0;
    for (const auto& [name, item] : call.context.content.Merged("items").AsObject())
        definitions.Append(Json::Object{{"itemId", ++number}, {"itemName", name}, {"active", 1}});
    return Json::Object{{"gameName", "glimmet"}, {"virtualItemDefs", std::move(definitions)}};
}

const Endpoint listItemDefinitions{"amb/viDefList", ListItemDefinitions};

} // namespace

} // namespace server
