// One piece of static game data. The Database makes it on first request and has it load itself, once.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{
class DatabaseItem : public Tracked
{
public:
    bool IsInitialized() const { return isInitialized; }
    bool IsInitializing() const { return isInitializing; }

    /// A routine that does one step of the loading at each of its own. Several may be under way: they share the one
    /// load. After an error, the next routine starts the load over.
    Routine Initialize();

protected:
    /// Loads the data. Ends each step but the last with `co_yield {}`, and waits for nothing: it may be run to its end
    /// within one call.
    virtual Routine InitializeDerived() = 0;

private:
    /// Answers whether steps remain.
    bool StepLoading();

    Routine loading;
    bool isInitialized = false;
    bool isInitializing = false;
    bool isStepping = false;
};

/// The asset that each item class declares as its source.
namespace DatabaseAssets
{
bool Declare(const std::type_info& itemClass, std::string assetId = {});
/// Throws KeyNotFoundError for a class that declares none.
const std::string& AssetIdOf(const std::type_info& itemClass);
/// What start-up must have loaded before any item is asked for.
std::vector<std::string> StartupAssetIds();
} // namespace DatabaseAssets
} // namespace glimmets

/// In the item's .cpp: makes the class known by name, which also puts it into the start-up lists that name it, and
/// declares the asset it reads, if any.
///     REGISTER_DATABASE_ITEM(RarityDatabaseItem, "Data/Database/XML/Rarity.xml");
#define REGISTER_DATABASE_ITEM(T, ...)                                                                                 \
    REGISTER_TYPE(T) && ::glimmets::DatabaseAssets::Declare(typeid(T) __VA_OPT__(, ) __VA_ARGS__)
