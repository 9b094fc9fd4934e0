// The inspector's five headline stats. They are read every frame, so buffs and wounds show at once.
#pragma once

#include "game/actors/stats/StatType.h"
#include "game/battle/hud/inspector/GlimmetInspectorTooltip.h"

namespace glimmets
{

// One stat of one actor. Initialize must come before any tooltip text is requested, as Content
// reads the actor without a check.
class GlimmetInspectorStat : public GlimmetInspectorTooltipProvider
{
public:
    static void Describe(Type<GlimmetInspectorStat>& type);

    void Initialize(const Handle<Actor>& owner, StatType type, DisplayTooltipDelegate callback);
    void Update() override;

protected:
    // Called by Initialize and Update, which makes it the single place to override for a different
    // display.
    virtual void Redraw();
    std::string Title() const override;
    std::string Content() const override;

    Handle<Label> statValueLabel;
    // Open to subclasses, which read other components of the same actor. Update checks it, but
    // Redraw relies on it being set.
    Handle<Actor> actor;

private:
    StatType statType = StatType::StatHP;
};

// Replaces only the drawing; updates and tooltip texts are inherited.
class GlimmetInspectorHealthStat : public GlimmetInspectorStat
{
public:
    // The localized string takes two arguments, current health and then maximum health.
    static constexpr auto healthDisplayLocKey = "HP_DISPLAY";

protected:
    void Redraw() override;
};

class GlimmetInspectorStatCollection : public Component
{
public:
    static void Describe(Type<GlimmetInspectorStatCollection>& type);

    // Can be called again for another actor without a shutdown, because each stat just replaces
    // its actor, type and callback.
    void Initialize(const Handle<Actor>& actor, const DisplayTooltipDelegate& callback);

private:
    Handle<GlimmetInspectorStat> attackStat;
    Handle<GlimmetInspectorStat> effectPowerStat;
    Handle<GlimmetInspectorStat> defenseStat;
    Handle<GlimmetInspectorStat> effectDefenseStat;
    Handle<GlimmetInspectorHealthStat> healthStat;
};

} // namespace glimmets
