// A triggered ability that lobs one shell at each of its targets, in the order in which they were chosen. A shell that
// comes down on an enemy reports to OnProxy.
#pragma once

#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/shooting/BlasterReactionData.h"

namespace glimmets
{

class MortarBarrageData : public ITriggeredAbilityDataComponent, public IBlasterReactionDataProvider
{
public:
    void ResetTargetIndex() { targetIndex = 0; }

protected:
    void OnInitialize() override;

private:
    std::optional<Vector3> FindTargetLocation();

    size_t targetIndex = 0;
};

class MortarBarrageAbility : public TriggeredAbilityBehaviour
{
protected:
    virtual std::string ShellTag() const = 0;

private:
    std::vector<Precache> ActorsToPrecache() const override;
    void BuildReactions() override;
    void OnExecute(const ActorEvent& event) override;
    MortarBarrageData& Barrage() const { return static_cast<MortarBarrageData&>(AbilityDataSet()); }
};

template <std::derived_from<TriggeredAbilityAttributeSet> Set>
using MortarBarrageDataComponent = AbilityDataComponent<MortarBarrageData, Set>;
template <std::derived_from<MortarBarrageData> Data>
using MortarBarrageAbilityBase = AbilityBehaviourBase<MortarBarrageAbility, Data>;

} // namespace glimmets
