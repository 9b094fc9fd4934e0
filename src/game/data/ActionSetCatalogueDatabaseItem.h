// Static data made of the action sets that were preloaded for it at login. A derived class reads its records from
// ActionSetDataByName in InitializeDerived.
#pragma once

#include "game/data/DatabaseItem.h"
#include "game/publisher/AmbServer.h"

namespace glimmets
{
class ActionSetCatalogueDatabaseItem : public DatabaseItem
{
protected:
    /// The derived class passes its own typeid. Throws when nothing was preloaded under its name.
    explicit ActionSetCatalogueDatabaseItem(const std::type_info& itemClass)
        : actionSetDataByName(
              NetworkManager::DataServer()->ActionSets().ActionSetDatas().at(TypeRegistry::NameOf(itemClass)))
    {
    }

    const ActionSetManager::Catalogue& ActionSetDataByName() const { return actionSetDataByName; }

private:
    ActionSetManager::Catalogue actionSetDataByName;
};
} // namespace glimmets
