/*
 * Flies a ball from its place in the arena to the HUD in two timed phases and then parks it in a
 * row. StartSequence moves the ball into the HUD and sets the first goal, Update advances the
 * phases, and after the second one the ball is handed to its target, which lists it until
 * Shutdown. The flying object needs a PrefabCacheInstance, since it goes back to its pool through
 * that component.
 */
#include "game/battle/loot/PrizeballBehavior.h"

#include "engine/widgets/Widget.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/hud/ArenaHUDMenu.h"
#include "game/data/Database.h"
#include "game/foundation/MathUtil.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/profile/rewards/VirtualItemReward.h"
#include "game/ui/cameras/CameraManager.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{
namespace
{

// Empty unless it is a gummy that has one.
std::string BonusElementOf(const RewardBase& reward)
{
    const auto* item = dynamic_cast<const VirtualItemReward*>(&reward);
    if (!item || item->ItemType() != VirtualItemReward::EType::GUMMIES)
        return {};
    const auto* gummy = Database::Instance().GetItem<GummiesDatabaseItem>().GetGummy(item->ItemSubType());
    return gummy ? gummy->BonusElement : "";
}

} // namespace

REGISTER_TYPE(ArenaPrizeballTarget, Component);
REGISTER_TYPE(PrizeballBehavior, Component);

void ArenaPrizeballTarget::Describe(Type<ArenaPrizeballTarget>& type)
{
    type.Field("slotWidth", &ArenaPrizeballTarget::slotWidth);
    type.OptionalField("tray", &ArenaPrizeballTarget::tray);
    type.OptionalField("trayPadding", &ArenaPrizeballTarget::trayPadding);
    type.OptionalField("trayLead", &ArenaPrizeballTarget::trayLead);
}

void ArenaPrizeballTarget::Start()
{
    // One parent for each direction, so that a chain's child count alone tells the next free slot
    // on its side.
    leftChain = SceneObject::Create("LeftChain", GetTransform());
    rightChain = SceneObject::Create("RightChain", GetTransform());
    FitTray();
}

void ArenaPrizeballTarget::FitTray() const
{
    if (!tray)
        return;
    tray->GetObject().SetActive(!collectedBalls.empty());
    // The left chain reaches out towards +x, the right one towards -x, and the first ball of each sits in the middle.
    const auto onLeft = static_cast<float>((collectedBalls.size() + 1) / 2);
    // Five balls at a slot width of 46 give 3 on the left chain and 2 on the right, so the slot
    // centres span -46 to 92. Without padding or lead the tray is then 184 wide and sits at x =
    // 23.
    const auto onRight = static_cast<float>(collectedBalls.size() / 2);
    // The clamp keeps the end of an empty chain at the centre; without it, a chain of no balls
    // would count as minus one slot and shrink the tray.
    const float right = std::max(onLeft - 1, 0.0f) * slotWidth;
    const float left = -std::max(onRight - 1, 0.0f) * slotWidth;
    tray->size.x = right - left + slotWidth + 2 * trayPadding + trayLead;
    // The lead adds its full width to the tray but moves it by only half of that towards -x, so
    // the extra room opens at one end and the other end stays in place.
    tray->GetTransform().SetLocalPosition({(left + right - trayLead) / 2, 0, 0});
}

void ArenaPrizeballTarget::CollectPrizeball(SceneObject& ball)
{
    collectedBalls.emplace_back(ball);
    // Counted with the new ball included: balls 1, 3 and 5 go to the left chain, 2 and 4 to the
    // right.
    const bool isOdd = collectedBalls.size() % 2 == 1;
    Transform& chain = (isOdd ? leftChain : rightChain)->GetTransform();
    ball.GetTransform().SetParent(chain);
    // Needs the ball to be parented already, as it counts itself. The third ball is the second
    // child of the left chain and lands at 1 * 46.
    const float distance = static_cast<float>(chain.ChildCount() - 1) * slotWidth;
    ball.GetTransform().SetLocalPosition({isOdd ? distance : -distance, 0, 0});
    FitTray();
}

void ArenaPrizeballTarget::Shutdown()
{
    // Taking the list out first means that a second call returns no ball twice, and that FitTray
    // below sees no balls and hides the tray. Handles that have become empty are skipped.
    for (const Handle<SceneObject>& ball : std::exchange(collectedBalls, {}))
        if (ball)
            ball->GetComponent<PrefabCacheInstance>()->ReturnToCache();
    FitTray();
}

void PrizeballBehavior::Describe(Type<PrizeballBehavior>& type)
{
    type.OptionalField("colorWidgets", &PrizeballBehavior::colorWidgets);
    type.Field("defaultScale", &PrizeballBehavior::defaultScale);
    type.Field("flyInDuration", &PrizeballBehavior::flyInDuration);
    type.Field("flyOutDuration", &PrizeballBehavior::flyOutDuration);
    type.Field("flyInScale", &PrizeballBehavior::flyInScale);
    type.Field("tilt", &PrizeballBehavior::tilt);
}

void PrizeballBehavior::StartSequence(const RewardBase& reward)
{
    if (const std::string element = BonusElementOf(reward); colorWidgets && !element.empty())
        colorWidgets->ShowColorType(element);
    // Something can still break after the HUD has closed.
    const Handle<ArenaHUDMenu> hud = MenuManager::Instance().GetFirst<ArenaHUDMenu>();
    if (!hud)
        return GetComponent<PrefabCacheInstance>()->ReturnToCache();
    target = hud->PrizeballTarget();

    Transform& ball = GetTransform();
    ball.SetLocalScale(Vector3::one * defaultScale);
    ball.SetParent(target->GetTransform());
    // Converts the world position to HUD space, which is why the callers place the ball on the
    // dead actor before they start the sequence.
    ball.SetPosition(MathUtil::WorldToHudPos(ball.Position()));
    ball.Rotate({tilt, 0, 0});
    GetObject().SetLayerRecursively(target->GetObject().Layer());

    const Transform& cam =
        CameraManager::Instance().GetCameraByType(CameraTypes::EnvironmentBackground)->GetTransform();
    const Vector3 scatter{Random::Range(-0.3f, 0.3f), -0.2f, 0};
    // The first goal is a point straight ahead of the environment camera, mapped to the HUD and
    // shifted sideways at random, so that balls dropped together spread out.
    BeginPhase(State::FlyIn, MathUtil::WorldToHudPos(cam.Position() + cam.Forward()) + scatter,
               ball.LocalScale() * flyInScale);
}

void PrizeballBehavior::Update()
{
    if (state == State::FlyIn && Fly(flyInDuration))
    {
        // Dividing by flyInScale undoes the enlargement of the first phase: with the defaults the
        // scale goes from 0.1 to 0.2 and back to 0.1. The target's position is read once here, so
        // the flight does not follow a target that moves later.
        BeginPhase(State::FlyOut, target->GetTransform().Position(), GetTransform().LocalScale() / flyInScale);
    }
    else if (state == State::FlyOut && Fly(flyOutDuration))
    {
        target->CollectPrizeball(GetObject());
        // Ends the movement; otherwise Update would go on pulling the ball away from its slot in
        // the row.
        state = State::Idle;
    }
}

void PrizeballBehavior::BeginPhase(State phase, Vector3 position, Vector3 scale)
{
    state = phase;
    targetPosition = position;
    targetScale = scale;
    timer = 0;
}

// Each step starts from where the ball is now and not from where the phase began, so the approach
// is not linear: at 0.3 of 0.6 seconds, a step covers half of the distance still left. Update must
// call it just once per frame, since it advances the timer.
bool PrizeballBehavior::Fly(float duration)
{
    timer += Time::DeltaTime();
    Transform& ball = GetTransform();
    ball.SetPosition(Vector3::Slerp(ball.Position(), targetPosition, timer / duration));
    ball.SetLocalScale(Vector3::Slerp(ball.LocalScale(), targetScale, timer / duration));
    return timer > duration;
}

} // namespace glimmets
