/*
 * Listens to one node of the hint tree and switches its object on or off with the best hint there.
 * A new path first drops the old registration, so there is one at most. An inactive badge stays
 * registered, which lets a later hint turn it on again.
 */
#include "game/ui/hints/ActionableBadge.h"

#include "engine/widgets/text/Label.h"
#include "game/ui/hints/ActionablesManager.h"

namespace glimmets
{

REGISTER_TYPE(ActionableBadge, Component);

void ActionableBadge::Describe(Type<ActionableBadge>& type)
{
    type.OptionalField("messageLabel", &ActionableBadge::messageLabel);
    type.Method("OnBadgePressed", &ActionableBadge::OnBadgePressed);
}

void ActionableBadge::SetNodeToListen(const std::string& path)
{
    StopListening();
    if (path.empty())
        return OnActionableChanged(nullptr);
    // Calls OnActionableChanged at once with the present hint. The path is stored only afterwards:
    // an unknown one throws here and leaves nothing to unregister.
    ActionablesManager::Instance().RegisterToNode(path, {this, &ActionableBadge::OnActionableChanged});
    registeredActionable = path;
}

void ActionableBadge::StopListening()
{
    // Clearing the path first makes a second call do nothing. On destruction the manager may
    // already be gone, hence the Exists check.
    const std::string path = std::exchange(registeredActionable, {});
    if (!path.empty() && ActionablesManager::Exists())
        ActionablesManager::Instance().UnregisterFromNode(path, {this, &ActionableBadge::OnActionableChanged});
}

void ActionableBadge::OnBadgePressed()
{
    if (latestActionable)
        latestActionable->OnTriggered();
}

void ActionableBadge::OnActionableChanged(IActionable* actionable)
{
    latestActionable = actionable;
    GetObject().SetActive(actionable != nullptr);
    if (actionable && messageLabel)
        messageLabel->SetText(actionable->Message());
}

} // namespace glimmets
