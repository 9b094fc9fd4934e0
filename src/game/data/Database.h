// The registry of static data: one item per class, made and loaded on first request and kept until a restart.
#pragma once

#include "game/data/DatabaseItem.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{
class Database : public Singleton<Database>
{
public:
    /// The item, fully loaded; a load that is under way is finished now.
    template <std::derived_from<DatabaseItem> T>
    T& GetItem()
    {
        return static_cast<T&>(GetItem(TypeOf<T>()));
    }
    DatabaseItem& GetItem(const TypeInfo& itemType);

    /// Makes the item, and answers a routine that loads it step by step.
    template <std::derived_from<DatabaseItem> T>
    Routine StartInitializeItem()
    {
        return StartInitializeItem(TypeOf<T>());
    }
    Routine StartInitializeItem(const TypeInfo& type);

    /// Whether the item has been made, loaded or not.
    bool Contains(const TypeInfo& type) const { return items.contains(&type); }

private:
    DatabaseItem& GetItemInternal(const TypeInfo& itemType);
    static void GuaranteeInitialization(DatabaseItem& item);

    OrderedMap<const TypeInfo*, std::unique_ptr<DatabaseItem>> items;
};
} // namespace glimmets
