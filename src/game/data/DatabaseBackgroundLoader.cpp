/*
 * Queues one background task for each listed class, and each task drives the loading routine of
 * its item through the Database. Because the Database keeps the items, a direct request and a task
 * work on the same object and the same load.
 */
#include "game/data/DatabaseBackgroundLoader.h"

#include "game/data/Database.h"
#include "game/foundation/BackgroundTaskManager.h"

namespace glimmets::DatabaseBackgroundLoader
{
namespace
{
using EPriority = BackgroundTaskManager::EPriority;

// An entry that gives only a name gets low priority.
struct StartupItem
{
    const char* className;
    EPriority priority = EPriority::Low;
};

/// In loading order, by the names that REGISTER_DATABASE_ITEM gives.
constexpr StartupItem StartupItems[] = {
    {"AISolutionDatabaseItem"},
    {"AbilityUpgradeCostDatabaseItem"},
    {"ActorColorFlashSettings"},
    {"ActorDefaultSettings"},
    {"AnimationDefaultsDatabaseItem"},
    {"ArenaCameraSettings"},
    {"ArenaDatabaseItem"},
    {"AssembleActorSettings"},
    {"ElementDatabaseItem"},
    {"EvoFusionsTableDatabaseItem"},
    {"EvoMaterialDatabaseItem"},
    {"FaderSettings"},
    {"GameRulesDatabaseItem"},
    {"GlobalPowerupGeneratorDatabaseItem"},
    {"GlobalStatusEffectData"},
    {"GlimmetCombatSettings"},
    {"HeroEvoUpgradeCostDatabaseItem"},
    {"HeroRarityTableDatabaseItem"},
    {"HeroStarUpgradeCostDatabaseItem"},
    {"HitComboSettings"},
    {"HowToManualDatabaseItem"},
    {"MaterialDatabaseItem"},
    {"ObjectShakeDatabaseItem"},
    {"PlayerLevelDatabaseItem"},
    {"PlayerLevelRewardDatabaseItem"},
    {"PvpArenasDatabaseItem"},
    {"RarityDatabaseItem"},
    {"RateOurAppSettings"},
    {"RewardTierDatabaseItem"},
    {"StaminaDatabaseItem"},
    {"EventStaminaDatabaseItem"},
    {"StarRatingDatabaseItem", EPriority::High},
    {"StatSettings"},
    {"StatusEffectVisualsDatabaseItem"},
    {"VFXDefaultsDatabaseItem"},
    {"VFXGlobalDatabaseItem"},
    {"XPLevelTableDatabaseItem", EPriority::High},
    {"EngineDatabaseItem<AITuningData>"},
    {"EngineDatabaseItem<ActorAIProfileDatabaseItem>"},
};

// Holds the type by reference, so the registered TypeInfo must outlive the task.
class DatabaseTask : public BackgroundTaskManager::Task
{
public:
    DatabaseTask(const TypeInfo& itemType, EPriority priority) : Task(priority), itemType(itemType) {}

    // Answers true when the task is finished, the reverse of Step, which answers true while steps
    // remain.
    bool Update() override
    {
        // If a direct request has completed the load in the meantime, the routine finds the item
        // initialized and ends, and the task with it.
        if (initialization)
            return !initialization->Step();
        // Set first, so that an item whose constructor throws ends the task rather than failing in every frame.
        initialization.emplace();
        // Makes the item, so the work of its constructor falls into this update; stepping begins
        // with the next one.
        initialization = Database::Instance().StartInitializeItem(itemType);
        return false;
    }

private:
    const TypeInfo& itemType;
    std::optional<Routine> initialization;
};
} // namespace

void StartBackgroundTasks()
{
    for (const StartupItem& item : StartupItems)
    {
        // Names are looked up while queueing, so the listed classes must have been registered by
        // then.
        BackgroundTaskManager::Instance().EnqueueTask(
            std::make_shared<DatabaseTask>(TypeRegistry::Get(item.className), item.priority));
    }
}
} // namespace glimmets::DatabaseBackgroundLoader
