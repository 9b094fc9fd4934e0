/*
 * Drives the load of an item one step at a time, and keeps the table of the assets that item
 * classes declare. The load and its progress flags belong to the item, so all routines handed out
 * for it advance the same load.
 */
#include "game/data/DatabaseItem.h"

namespace glimmets
{
namespace
{
/// These items read built-in resources, which need no loading.
constexpr std::string_view NotLoadedAtStartup[] = {"EngineDatabaseItem<AITuningData>", "PachinkoLevelDatabaseItem",
                                                   "TagToJIRAAssigneeDatabaseItem"};

struct DeclaredAsset
{
    std::string className;
    std::string assetId;
};

// Reached through a function, so declarations made during static initialisation do not depend on
// the order of the source files.
auto& DeclaredAssets()
{
    return Immortal<std::map<std::type_index, DeclaredAsset>>();
}
} // namespace

Routine DatabaseItem::Initialize()
{
    // The flag is tested first, because stepping a finished item would begin its load again.
    while (!isInitialized && StepLoading())
        co_yield {};
}

bool DatabaseItem::StepLoading()
{
    // The flag is set only while a step runs, so meeting it here means that the step has led back
    // to its own item.
    if (isStepping)
        throw InvalidOperationError(TypeRegistry::NameOf(typeid(*this)) + " was asked for by its own loading");
    if (!isInitializing)
        loading = InitializeDerived();

    isInitializing = isStepping = true;
    try
    {
        isInitializing = loading.Step();
    }
    catch (...)
    {
        // With both flags down, the next step calls InitializeDerived anew instead of resuming the
        // failed routine.
        isInitializing = isStepping = false;
        throw;
    }
    isStepping = false;
    isInitialized = !isInitializing;
    return isInitializing;
}

bool DatabaseAssets::Declare(const std::type_info& itemClass, std::string assetId)
{
    // A class without an asset is left out of the table, yet the answer is true.
    if (!assetId.empty())
        DeclaredAssets()[itemClass] = {TypeRegistry::NameOf(itemClass), std::move(assetId)};
    return true;
}

const std::string& DatabaseAssets::AssetIdOf(const std::type_info& itemClass)
{
    const auto found = DeclaredAssets().find(itemClass);
    if (found == DeclaredAssets().end())
        throw KeyNotFoundError(TypeRegistry::NameOf(itemClass) + " declares no asset");
    return found->second.assetId;
}

std::vector<std::string> DatabaseAssets::StartupAssetIds()
{
    std::vector<std::string> assetIds;
    for (const auto& [itemClass, declared] : DeclaredAssets())
    {
        if (std::ranges::count(NotLoadedAtStartup, declared.className) == 0)
            assetIds.push_back(declared.assetId);
    }
    // The map is ordered by type_index, which is not an order by name, so the ids are sorted for a
    // predictable list.
    std::ranges::sort(assetIds);
    return assetIds;
}
} // namespace glimmets
