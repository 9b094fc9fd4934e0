// Buttons that lead from a hero's or an item's screen straight to a mission.
#pragma once

#include "game/ui/grids/DynamicContent.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class BaseTileData;
class UIButton;

struct FindMissionContext
{
    std::string MissionID;
};

class HeroFindMissionsCard : public DynamicContent::Cell<FindMissionContext>
{
public:
    using CellContext = FindMissionContext;

    static void Describe(Type<HeroFindMissionsCard>& type);

    /// Leaves the open screens, so that going back leads to the mission's map and then to the hub.
    void OnStartMission();

private:
    void Show(const CellContext& context) override;

    Handle<Label> missionName, mapName, costNumber;
    Handle<SceneObject> lockIcon;
    Handle<UIButton> button;
    std::shared_ptr<BaseTileData> missionData;
};

/// Opens a mission over the current screen.
class HeroDetailViewBattleButton : public Component
{
public:
    static void Describe(Type<HeroDetailViewBattleButton>& type);

    void Show(std::shared_ptr<BaseTileData> mission);
    void OnSelect();

private:
    Handle<Label> mainLocation, secondaryLocation;
    std::shared_ptr<BaseTileData> missionData;
};

} // namespace glimmets
