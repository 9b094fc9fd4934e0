/*
 * Writes a localized word with a count and a total into the child label. The mode decides which
 * setter may write, so the arena data must be assigned before a mode other than NONE is set.
 */
#include "game/battle/hud/UIArenaRoundCounter.h"

#include "engine/widgets/text/Label.h"
#include "game/battle/layout/StageLayoutData.h"
#include "game/battle/loading/BattleLoader.h"
#include "game/battle/model/ArenaData.h"
#include "game/foundation/LocalizeUtils.h"

namespace glimmets
{

REGISTER_TYPE(UIArenaRoundCounter, Component);

void UIArenaRoundCounter::SetMode(ERoundCounterMode value)
{
    mode = value;
    // Both setters can be called blindly, as the one that does not match the new mode returns
    // without writing.
    SetRoundCount(0);
    SetWaveCount();
    Show(mode != ERoundCounterMode::NONE);
}

void UIArenaRoundCounter::SetRoundCount(int count)
{
    if (mode != ERoundCounterMode::ROUNDS)
        return;
    const ArenaStateData& state = arenaData->stateData;
    ShowCount("ROUND_COUNTER", count, state.DoesRuleSetHaveRoundsRequirement() ? state.GetMaxRoundCount() : 0);
}

void UIArenaRoundCounter::SetWaveCount()
{
    if (mode == ERoundCounterMode::WAVES)
    {
        const int stageCount = arenaData->battleLoader->LayoutData().StageCount();
        // The stage index counts from 0: with three stages, index 0 reads 1/3, and index 3, past
        // the end, still reads 3/3.
        ShowCount("WAVE_COUNTER", std::min(arenaData->stateData.currentStageIndex + 1, stageCount), stageCount);
    }
}

void UIArenaRoundCounter::ShowCount(std::string_view key, int count, int total)
{
    GetComponentInChildren<Label>(Inactive::Include)
        ->SetText(fmt::format("{0} {1}/{2}", LocalizeUtils::GetString(key), count, total));
}

} // namespace glimmets
