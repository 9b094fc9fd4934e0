// The inspector's explanation of a stat or an effect, and the base of the entries that ask for one when tapped.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/text/Label.h"
#include "game/battle/hud/ActorSubscriptions.h"

namespace glimmets
{

class GlimmetInspectorTooltipProvider : public Component
{
public:
    using DisplayTooltipDelegate =
        Delegate<void(const std::string& title, const std::string& content, const std::string& context)>;

    static void Describe(Type<GlimmetInspectorTooltipProvider>& type);

    void DisplayTooltip() { displayTooltipCallback(Title(), Content(), Context()); }

protected:
    virtual std::string Title() const = 0;
    virtual std::string Content() const = 0;
    virtual std::string Context() const { return {}; }

    DisplayTooltipDelegate displayTooltipCallback;
};

using DisplayTooltipDelegate = GlimmetInspectorTooltipProvider::DisplayTooltipDelegate;

// It goes after a while, at a touch on the arena, or when an ability is aimed.
class GlimmetInspectorTooltip : public Component
{
public:
    static void Describe(Type<GlimmetInspectorTooltip>& type);

    void Initialize();
    void Shutdown();
    void DisplayTooltip(const std::string& title, const std::string& content, const std::string& context);

    void Update() override;

private:
    void Hide() { animator->SetBool("Active", false); }
    void OnTouch(bool) { Hide(); }
    void OnAbilityAiming() { Hide(); }

    float displayDuration = 5;
    Handle<Animator> animator;
    Handle<Label> titleLabel;
    Handle<Label> contentLabel;
    Handle<Label> contextLabel;
    float displayTimer = 0;
    ActorSubscriptions subscriptions;
};

} // namespace glimmets
