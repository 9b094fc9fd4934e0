// Shows its object while a hint applies below the path that it listens to. See UI/Hints for the pieces that carry it.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class IActionable;

class ActionableBadge : public Component
{
public:
    static void Describe(Type<ActionableBadge>& type);

    // An empty path hides the badge.
    void SetNodeToListen(const std::string& path);
    void OnBadgePressed();

protected:
    void OnDestroy() override { StopListening(); }

private:
    void StopListening();
    void OnActionableChanged(IActionable* actionable);

    Handle<Label> messageLabel;
    std::string registeredActionable;
    IActionable* latestActionable = nullptr;
};

} // namespace glimmets
