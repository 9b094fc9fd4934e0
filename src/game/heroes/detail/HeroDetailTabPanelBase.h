// The base of the hero detail screen's pages, and the tab that opens one.
#pragma once

#include "game/heroes/GlimmetLevelProfileData.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class ActionableBadge;
class ActorData;
class HeroDetailMenu;
class HeroStatsPanel;
class UIButton;
class UIElementMeter;

class HeroDetailMenuTab : public Component
{
public:
    static void Describe(Type<HeroDetailMenuTab>& type);

    Handle<UIButton> button;
    Handle<Label> title;
    Handle<ActionableBadge> actionableBadge;
};

class HeroDetailTabPanelBase : public Component
{
public:
    virtual void Attach(const Handle<HeroDetailMenu>& menu, const Handle<HeroStatsPanel>& stats);
    virtual std::string TabName() const = 0;
    /// The first call comes before Attach. An override calls this one first.
    virtual void Load(const ActorData& hero);
    /// Each time its tab is chosen.
    virtual void Show() {}

    void SetActionableBadgeGroup(const Handle<ActionableBadge>& badge) { actionableBadge = badge; }

protected:
    /// An empty path hides the tab's badge.
    void RegisterToActionable(const std::string& path) const;
    /// Has the badges follow a change to the hero.
    void RefreshHints() const;
    /// An override calls this one too.
    void OnDestroy() override;

    const std::string& HeroTag() const;
    bool IsOwned() const;
    /// As it is now: an upgrade replaces it.
    std::shared_ptr<GlimmetLevelProfileData> Record() const;
    void ColorByElement(UIElementMeter& meter) const;

    Handle<HeroDetailMenu> detailMenu;
    Handle<HeroStatsPanel> statsPanel;
    const ActorData* actorData = nullptr;

private:
    Handle<ActionableBadge> actionableBadge;
};

} // namespace glimmets
