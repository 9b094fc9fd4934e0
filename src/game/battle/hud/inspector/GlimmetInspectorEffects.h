// The inspected actor's status effects, kept up to date while it is shown.
#pragma once

#include "game/actors/status/IDisplayableActorEffect.h"
#include "game/battle/hud/inspector/GlimmetInspectorTooltip.h"
#include "game/ui/displays/Meters.h"
#include "game/ui/grids/UIGrid.h"

namespace glimmets
{

// An entry for one effect, with the drawing left to subclasses. It has an effect only between
// Initialize and Release.
class GlimmetInspectorEffect : public GlimmetInspectorTooltipProvider
{
public:
    void Initialize(std::shared_ptr<IDisplayableActorEffect> shown, DisplayTooltipDelegate callback);
    void Release();
    // Null after Release. The collection compares this pointer to find the entry of a removed
    // effect.
    const IDisplayableActorEffect* Effect() const { return effect.get(); }

protected:
    // Runs once per Initialize, before Redraw, for set-up that depends on the effect.
    virtual void OnInitialize() = 0;
    virtual void Redraw() = 0;

    // The three tooltip texts are read from the effect on request, so they follow its current
    // state. They need an effect to be present.
    std::string Title() const override { return effect->TooltipTitle(); }
    std::string Content() const override { return effect->TooltipContent(); }
    std::string Context() const override { return effect->TooltipContext(); }

private:
    std::shared_ptr<IDisplayableActorEffect> effect;
};

class GlimmetInspectorStatusEffect : public GlimmetInspectorEffect
{
public:
    static void Describe(Type<GlimmetInspectorStatusEffect>& type);

private:
    void OnInitialize() override;
    void Redraw() override { effectIcon->SetSpriteName(Effect()->IconID()); }

    Handle<SpriteWidget> effectIcon;
    Handle<UISegmentedCircleMeter> durationMeter;
};

class GlimmetInspectorEffectCollection : public Component
{
public:
    static void Describe(Type<GlimmetInspectorEffectCollection>& type);

    void Initialize(const Handle<Actor>& actor, DisplayTooltipDelegate callback);
    void Shutdown();

private:
    void DisplayEffect(std::shared_ptr<IDisplayableActorEffect> effect);
    void OnStatusEffectApplied(const ActorEvent& event);
    void OnStatusEffectRemoved(const ActorEvent& event);

    Handle<UIGrid> grid;
    Handle<SceneObject> effectPrefab;
    // Kept for effects applied after Initialize, whose entries need the same callback.
    DisplayTooltipDelegate displayTooltipCallback;
    // Holds exactly the entries on display, in the order in which they were added.
    std::vector<Handle<GlimmetInspectorEffect>> effectDisplayInstances;
    ActorSubscriptions subscriptions;
};

} // namespace glimmets
