/*
 * Fills the tooltip's labels and shows or hides it through the animator's Active flag. A provider
 * hands its title, content and context to a delegate of the same shape as DisplayTooltip.
 * Initialize hooks the tooltip to presses and ability aiming, and Shutdown must undo both, because
 * those handlers are bound to this component.
 */
#include "game/battle/hud/inspector/GlimmetInspectorTooltip.h"

#include "game/aiming/launch/InputHandler.h"

namespace glimmets
{

REGISTER_TYPE(GlimmetInspectorTooltipProvider, Component);
REGISTER_TYPE(GlimmetInspectorTooltip, Component);

void GlimmetInspectorTooltipProvider::Describe(Type<GlimmetInspectorTooltipProvider>& type)
{
    type.Method("DisplayTooltip", &GlimmetInspectorTooltipProvider::DisplayTooltip);
}

void GlimmetInspectorTooltip::Describe(Type<GlimmetInspectorTooltip>& type)
{
    type.Field("displayDuration", &GlimmetInspectorTooltip::displayDuration);
    type.Field("animator", &GlimmetInspectorTooltip::animator);
    type.Field("titleLabel", &GlimmetInspectorTooltip::titleLabel);
    type.Field("contentLabel", &GlimmetInspectorTooltip::contentLabel);
    type.Field("contextLabel", &GlimmetInspectorTooltip::contextLabel);
}

void GlimmetInspectorTooltip::Initialize()
{
    Hide();
    if (InputHandler::Exists())
        InputHandler::Instance().OnPressEvent += {this, &GlimmetInspectorTooltip::OnTouch};
    subscriptions.Broadcast<ActorEvents::TriggeredAbilityAiming>({this, &GlimmetInspectorTooltip::OnAbilityAiming});
}

void GlimmetInspectorTooltip::Shutdown()
{
    Hide();
    // The input handler is looked up again here, as it may have gone before the tooltip does.
    if (InputHandler::Exists())
        InputHandler::Instance().OnPressEvent.RemoveAll(this);
    subscriptions.Clear();
}

void GlimmetInspectorTooltip::DisplayTooltip(const std::string& title, const std::string& content,
                                             const std::string& context)
{
    titleLabel->SetText(title);
    contentLabel->SetText(content);
    contextLabel->SetText(context);
    // An empty context switches off the label's whole object, not just its text.
    contextLabel->GetObject().SetActive(!context.empty());
    animator->SetBool("Active", true);
    // A tooltip shown while another is still up gets the full duration instead of what the first
    // one left over.
    displayTimer = 0;
}

void GlimmetInspectorTooltip::Update()
{
    displayTimer += Time::DeltaTime();
    if (displayTimer > displayDuration)
        Hide();
}

} // namespace glimmets
