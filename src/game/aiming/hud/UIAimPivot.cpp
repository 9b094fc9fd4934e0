/*
 * Places and turns the pivot's pieces and switches its animator's states. A touch goes through
 * SetPivotPosition first, then SetAnchorDirection if aiming is anchored, with SetPower following
 * the drag, and Release ends it. The three animator flags are the state that these calls share.
 */
#include "game/aiming/hud/UIAimPivot.h"

#include "engine/render/Camera.h"
#include "game/aiming/launch/DynamicTuningHelper.h"
#include "game/foundation/MathUtil.h"
#include "game/ui/cameras/CameraManager.h"

namespace glimmets
{

namespace
{

constexpr const char* touchParam = "Touch";
constexpr const char* anchorEstablishedParam = "anchorEstablished";
constexpr const char* touchingPivotParam = "ReturnToPivot";

void Turn(const Handle<Transform>& piece, float degrees)
{
    piece->SetLocalEulerAngles({0, 0, degrees});
}

} // namespace

REGISTER_TYPE(UIAimPivot, Component);

void UIAimPivot::Describe(Type<UIAimPivot>& type)
{
    type.Field("animator", &UIAimPivot::animator);
    type.Field("threshold", &UIAimPivot::threshold);
    type.Field("cancelLineLeft", &UIAimPivot::cancelLineLeft);
    type.Field("cancelLineRight", &UIAimPivot::cancelLineRight);
    type.Field("cancelGlowLeft", &UIAimPivot::cancelGlowLeft);
    type.Field("cancelGlowRight", &UIAimPivot::cancelGlowRight);
    type.Field("visualization", &UIAimPivot::visualization);
}

void UIAimPivot::SetPivotPosition(Vector3 touchPosition)
{
    const Camera& camera = *CameraManager::Instance().GetCameraByType(CameraTypes::EnvironmentBackground);
    // The pixel goes to the world and then to the HUD through the same camera; two different ones
    // would put the pivot beside the finger.
    GetTransform().SetPosition(MathUtil::WorldToHudPos(MathUtil::ScreenToWorld(touchPosition, camera), &camera));
    animator->SetBool(touchParam, true);
}

void UIAimPivot::SetAnchorDirection(Vector3 anchorDirection)
{
    const float unsignedAngle = Vector3::Angle(anchorDirection, Vector3::up);
    // Angle has no sign, so x supplies it: a direction to the right, 90 degrees from up, becomes
    // -90, and one to the left 90.
    const float angle = anchorDirection.x < 0 ? unsignedAngle : -unsignedAngle;
    // With an allowed angle of 120 this is 60 - 90 = -30. For an anchor pointing straight up the
    // lines then stand at -30 and 30, and the glows, half a turn on, at 150 and 210.
    const float opening = DynamicTuningHelper::Instance().AllowedAimingAngle * 0.5f - 90;
    Turn(threshold, angle);
    Turn(visualization, angle);
    Turn(cancelLineLeft, angle + opening);
    Turn(cancelLineRight, angle - opening);
    Turn(cancelGlowLeft, angle + opening + 180);
    Turn(cancelGlowRight, angle - opening + 180);
    animator->SetBool(anchorEstablishedParam, true);
}

void UIAimPivot::SetPower(float power)
{
    animator->SetBool(touchingPivotParam, power == 0);
}

void UIAimPivot::Release()
{
    // OnEnable runs this too, so a pivot that is shown again starts with no flag left from the
    // last touch.
    for (const char* parameter : {touchParam, anchorEstablishedParam, touchingPivotParam})
        animator->SetBool(parameter, false);
}

} // namespace glimmets
