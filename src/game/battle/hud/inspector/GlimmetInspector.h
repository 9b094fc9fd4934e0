// The panel at the foot of a battle that describes the selected or touched hero or villain.
#pragma once

#include "engine/widgets/TextureWidget.h"
#include "game/battle/hud/inspector/GlimmetInspectorTooltip.h"

namespace glimmets
{

class GlimmetInspectorAbilityCollection;
class GlimmetInspectorEffectCollection;
class GlimmetInspectorStatCollection;
class UIColorWidgetCollection;

class GlimmetInspectorPortrait : public Component
{
public:
    static void Describe(Type<GlimmetInspectorPortrait>& type);

    void Show(const Actor& actor);

private:
    Handle<TextureWidget> portrait;
    Handle<Label> nameLabel;
};

// The part that differs between the two sides. It is active while it has an actor, or had the last one.
class GlimmetInspectorActorPanel : public Component
{
public:
    static void Describe(Type<GlimmetInspectorActorPanel>& type);

    void Initialize(const Handle<Actor>& actor, const DisplayTooltipDelegate& tooltipCallback);
    void Shutdown();

private:
    Handle<GlimmetInspectorPortrait> portrait;
    Handle<GlimmetInspectorAbilityCollection> abilityCollection;
    Handle<GlimmetInspectorEffectCollection> effectCollection;
};

class GlimmetInspector : public Component
{
public:
    static void Describe(Type<GlimmetInspector>& type);

    void Show() { animator->SetBool("Active", true); }
    // An earlier inspection must have been shut down.
    void DisplayActor(const Handle<Actor>& shown);
    void Shutdown();

    bool Initialized() const { return initialized; }
    const Handle<Actor>& InspectedActor() const { return actor; }

private:
    Handle<GlimmetInspectorActorPanel> heroPanel;
    Handle<GlimmetInspectorActorPanel> enemyPanel;
    Handle<GlimmetInspectorStatCollection> statCollection;
    Handle<GlimmetInspectorTooltip> tooltip;
    Handle<UIColorWidgetCollection> colorWidgetCollection;
    Handle<Animator> animator;
    bool initialized = false;
    Handle<Actor> actor;
};

} // namespace glimmets
