/*
 * Ties the fields of an item definition and of the list reply to the names they are looked up by,
 * with the items nested in the reply. Each string stands apart from its member's name: renaming a
 * member leaves it alone, while changing the string changes what is matched.
 */
#include "game/profile/RequestAllVirtualItemDefinitionsTransaction.h"

namespace glimmets
{

void VirtualItemDefinition::Describe(Type<VirtualItemDefinition>& type)
{
    type.Field("itemId", &VirtualItemDefinition::itemId);
    type.Field("itemName", &VirtualItemDefinition::itemName);
    type.Field("created", &VirtualItemDefinition::created);
    type.Field("active", &VirtualItemDefinition::active);
}

void VirtualItemDefinitionListResponse::Describe(Type<VirtualItemDefinitionListResponse>& type)
{
    type.Field("gameName", &VirtualItemDefinitionListResponse::gameName);
    type.Field("gameDesc", &VirtualItemDefinitionListResponse::gameDesc);
    type.Field("gameId", &VirtualItemDefinitionListResponse::gameId);
    type.Field("lastUpdated", &VirtualItemDefinitionListResponse::lastUpdated);
    type.Field("virtualItemDefs", &VirtualItemDefinitionListResponse::virtualItemDefs);
}

} // namespace glimmets
