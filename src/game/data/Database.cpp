/*
 * Finds or makes the item for a class, and either hands out its loading routine or runs that
 * routine to the end before returning the item.
 */
#include "game/data/Database.h"

namespace glimmets
{
DatabaseItem& Database::GetItem(const TypeInfo& itemType)
{
    DatabaseItem& item = GetItemInternal(itemType);
    GuaranteeInitialization(item);
    return item;
}

Routine Database::StartInitializeItem(const TypeInfo& type)
{
    return GetItemInternal(type).Initialize();
}

DatabaseItem& Database::GetItemInternal(const TypeInfo& itemType)
{
    if (const auto* item = items.Find(&itemType))
        return **item;
    // Stored before it is loaded, so later requests share this one object and its load.
    return *items.Add(&itemType, itemType.Create<DatabaseItem>());
}

void Database::GuaranteeInitialization(DatabaseItem& item)
{
    if (item.IsInitialized())
        return;
    Routine initialization = item.Initialize();
    while (initialization.Step())
    {
    }
}
} // namespace glimmets
