// The hero's name and level on the detail screen, with the one view of its stats that suits the open tab.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class Actor;
class ActorData;
class UIColorWidgetCollection;

class HeroStatsPanelBase : public Component
{
public:
    virtual void Draw(const ActorData& actorData, Actor& dataOnlyActor) = 0;
};

class HeroStatsPanel : public Component
{
public:
    enum class PanelType
    {
        Undefined,
        Core,
        Evo,
        StarUp,
        Skills
    };

    static void Describe(Type<HeroStatsPanel>& type);

    void SetActor(const ActorData& definition, const Handle<Actor>& dataOnlyActor);
    void Redraw() const;
    /// Throws for a type without a view.
    void ActivatePanel(PanelType id);

private:
    struct Panel
    {
        static void Describe(Type<Panel>& type);

        PanelType ID = PanelType::Undefined;
        Handle<HeroStatsPanelBase> Handler;
    };

    void OnEnable() override;

    Handle<UIColorWidgetCollection> colorizer;
    Handle<Label> heroName, heroLevel;
    std::vector<Panel> panels;
    const Panel* activePanel = nullptr;
    const ActorData* actorData = nullptr;
    Handle<Actor> actor;
};

ENUM_NAMES(HeroStatsPanel::PanelType, Undefined, Core, Evo, StarUp, Skills)

} // namespace glimmets
