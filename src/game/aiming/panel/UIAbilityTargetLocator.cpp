#include "game/aiming/panel/UIAbilityTargetLocator.h"

#include "engine/widgets/touch/TouchRouter.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/aiming/launch/InputHandler.h"
#include "game/aiming/path/PredictedPathCalculatorManager.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/data/Database.h"
#include "game/foundation/MathUtil.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/input/TarnwickInput.h"

namespace glimmets
{

REGISTER_TYPE(UIAbilityTargetLocator, Component);

void UIAbilityTargetLocator::Initialize(Callback callback, const Handle<Actor>& abilityUser)
{
    actor = abilityUser;
    location = actor->GetTransform().Position();
    aimVector = previousAimVector = Vector3::zero;
    aimedPath.reset();
    ActorUtils::LookAtClosestEnemy(actor);
    Listen(std::move(callback));
    const RoutedTouch& touch = TouchRouter::Current();
    leadingPress.emplace(touch.pressedAt, touch.position - touch.totalDelta);
}

void UIAbilityTargetLocator::Resume(Callback callback)
{
    // The touch that brings the player back is an aim of its own.
    leadingPress.reset();
    Listen(std::move(callback));
    if (TarnwickInput::GetTouchCount() > 0)
        OnPress(true);
}

void UIAbilityTargetLocator::Listen(Callback callback)
{
    Shutdown();
    onValidLocationRelease = std::move(callback);
    InputHandler::Instance().OnPressEvent += {this, &UIAbilityTargetLocator::OnPress};
}

void UIAbilityTargetLocator::Shutdown()
{
    if (InputHandler::Exists())
        InputHandler::Instance().OnPressEvent.RemoveAll(this);
    if (std::exchange(isMoving, false))
        display.ReleasePivot();
    onValidLocationRelease = nullptr;
}

void UIAbilityTargetLocator::OnPress(bool isDown)
{
    if (TarnwickInput::GetTouchCount() > 1)
        return;
    if (!isDown && isMoving)
        AimQuickDrag();
    isMoving = isDown;
    inputDelay.Clear();
    lastAimedPosition.reset();
    const RoutedTouch& touch = TouchRouter::Current();
    if (isDown)
    {
        isSecondTap = leadingPress &&
                      UIButton::IsDoubleTap(leadingPress->first, leadingPress->second, touch.pressedAt, touch.position);
        display.PlacePivot(TarnwickInput::GetPosition(0));
        pivotPosition = TarnwickInput::GetNormalizedPosition(0);
        return;
    }
    previousAimVector = aimVector;
    display.ReleasePivot();
    // A second tap that has pulled away from its press is an aim of its own.
    if (std::exchange(isSecondTap, false) && touch.totalDelta.Magnitude() < TouchRouter::ClickThreshold)
        return;
    if (isLocationValid)
        return onValidLocationRelease();
    // The step stays open, so say why, as a lob let go there does: after a flick the crossed-out area never showed.
    if (aimedPath && !aimedPath->segments.empty())
        display.ShowRefusedLanding(*actor);
}

void UIAbilityTargetLocator::Update()
{
    if (!isMoving)
    {
        // The reticle glides, and after a quick drag it has yet to catch up.
        if (aimedPath)
            display.UpdateAimUI(*aimedPath);
        return;
    }
    const std::optional<Vector3> position = inputDelay.Pass(TarnwickInput::GetNormalizedPosition(0));
    if (!position || !MathUtil::IsValidVector3(*position))
        return;
    lastAimedPosition = *position;
    AimFrom(*position);
}

// The aim follows the finger a few frames late, so that lifting it does not move the area. A quick flick of the mouse
// covers most of its way in those last frames: one let go before the aim has caught up, a pull's length or more
// behind, is aimed from where it was let go.
void UIAbilityTargetLocator::AimQuickDrag()
{
    const Vector3 position = TarnwickInput::GetNormalizedPosition(0);
    if (!MathUtil::IsValidVector3(position))
        return;
    const float threshold = Database::Instance().GetItem<GlimmetCombatSettings>().inputTuning.pullbackThreshold;
    if (lastAimedPosition && Vector3::Distance(position, *lastAimedPosition) < threshold)
        return;
    AimFrom(position);
}

void UIAbilityTargetLocator::AimFrom(Vector3 position)
{
    aimVector = pivotPosition - position + previousAimVector;
    Aim();
}

void UIAbilityTargetLocator::Aim()
{
    const auto& settings = Database::Instance().GetItem<GlimmetCombatSettings>();
    const float minPower = settings.powerTuning.MIN_POWER;
    const float maxPower = Database::Instance().GetItem<ActorDefaultSettings>().maxPowerSettings.GetJumperMaxPower();
    const float threshold = settings.inputTuning.pullbackThreshold;

    PivotPoint& pivot = PivotOf(*actor);
    float power = 0;
    if (aimVector.Magnitude() >= threshold)
    {
        pivot.SetRotation(YawOfScreenVector(aimVector));
        power = Math::Lerp(minPower, maxPower, DragAim::PowerShare(aimVector.Magnitude(), true));
    }
    const PredictedPath& path = *PredictedPathCalculatorManager::Instance().Jumper().RecalculatePredictedPath(
        actor, pivot.GetPivotDirection(), power);

    // What a wall cut off is taken off the drag too, so that the next one moves the aim at once.
    if (power > 0)
    {
        const float currentPower = std::min(power, path.GetPathLength());
        const float pull =
            MathUtil::LerpBetween(0, settings.inputTuning.maxAoeDragDistance, minPower, maxPower, currentPower);
        aimVector = aimVector.Normalized() * (pull + threshold);
    }
    location = path.End().value_or(actor->GetTransform().Position());
    isLocationValid = path.isValid;
    aimedPath.emplace(path);
    display.UpdateAimUI(path);
}

} // namespace glimmets
