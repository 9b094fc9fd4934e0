// Markers for laying a stage out by hand: each keeps its placement record where its object stands.
#pragma once

#include "game/battle/layout/StageLayoutData.h"

namespace glimmets
{

template <class Record>
class VisualActorPlacement : public Component
{
public:
    std::shared_ptr<Record> placement;

protected:
    void Update() override
    {
        if (placement)
            placement->position = GetTransform().Position();
    }
};

class VisualHeroPlacement : public VisualActorPlacement<StageLayoutData::HeroPlacement>
{
};
class VisualPvpEnemyHeroPlacement : public VisualActorPlacement<StageLayoutData::PvpEnemyHeroPlacement>
{
};
class VisualVillainPlacement : public VisualActorPlacement<StageLayoutData::VillainPlacementBase>
{
};
class VisualPowerUpPlacement : public VisualActorPlacement<StageLayoutData::PowerUpPlacement>
{
};

class VisualObstaclePlacement : public VisualActorPlacement<StageLayoutData::ObstaclePlacement>
{
    void Update() override;
};

} // namespace glimmets
