// Static data that is one engine asset. Declare it beside the asset's class:
//     REGISTER_DATABASE_ITEM(EngineDatabaseItem<MusicLibrary>, "Data/Database/Engine/Audio/MusicLibrary.asset");
#pragma once

#include "game/assets/VAMAPI.h"
#include "game/data/Database.h"

namespace glimmets
{
template <class T>
class EngineDatabaseItem : public DatabaseItem
{
public:
    static Handle<T> GetData() { return Database::Instance().GetItem<EngineDatabaseItem>().Data(); }

    /// Empty when the asset is not loaded.
    Handle<T> Data() const { return data; }

protected:
    Routine InitializeDerived() override
    {
        const std::string assetId = DatabaseAssets::AssetIdOf(typeid(EngineDatabaseItem));
        co_yield {};
        data = VAMAPI::GetAsset<T>(assetId);
    }

private:
    Handle<T> data;
};
} // namespace glimmets
