// Plans one action for one side. It lists what worries the side and what its actors can do, scores every pairing, and
// tries them from the best down until one can be carried out. Each update is one of those steps.
#pragma once

#include "game/aiming/ai/Intent.h"
#include "game/aiming/ai/Plan.h"
#include "game/foundation/BackgroundTaskManager.h"

namespace glimmets
{

class ArenaData;
class ArenaTeam;

class Blackboard : public BackgroundTaskManager::Task, public ILoggable
{
public:
    Blackboard(std::shared_ptr<ArenaTeam> team, ArenaData& arenaData);

    bool Update() override;

    bool IsBuilt() const { return bestActionableIntent.has_value(); }
    // Throws until it is built. When no plan worked this is an intent that only gives the action up.
    const Intent& BestActionableIntent() const { return Require(bestActionableIntent, "intent"); }

    // Best first.
    const std::vector<Plan>& Plans() const { return plans; }
    bool BestPlanExists() const { return bestPlanIndex >= 0 && bestPlanIndex < std::ssize(plans); }
    const Plan& BestPlan() const { return plans.at(static_cast<size_t>(bestPlanIndex)); }
    void DiscardBestPlan() { ++bestPlanIndex; }

    void Log(LogBuilder& log) const override;

private:
    enum class Step
    {
        Concerns,
        Solutions,
        Plans,
        Intents
    };

    void GenerateConcerns();
    void CollectSolutions();
    void MakePlans();
    void TryBestPlan();

    std::shared_ptr<ArenaTeam> team;
    // The task may outlast its battle.
    Handle<ArenaData> arenaData;
    std::vector<Concern> concerns;
    std::vector<Solution> solutions;
    std::vector<Plan> plans;
    ActorList availableActors;
    int bestPlanIndex = -1;
    Step step = Step::Concerns;
    std::optional<Intent> bestActionableIntent;
};

} // namespace glimmets
