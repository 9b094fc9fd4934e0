/*
 * Takes a hero out of the arena for a close-up and hands it back. Show fills in the banner, moves
 * the hero in front of the glamour camera, subscribes to the events that can end the shot and
 * blocks the input. The first of those events to count runs Finish, which returns the hero and
 * asks the menu manager to close the menu. Hide, not Finish, removes the subscriptions and the
 * input blocker, so further events can still arrive in between. The context that Show stores is
 * what the later steps work from.
 */
#include "game/fx/closeup/GlamourShotMenu.h"
#include "game/aiming/sights/UIAimControllerManager.h"
#include "game/battle/hud/ArenaMenu.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/core/Layer.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/assets/VAMAPI.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/animation/AnimStateID.h"
#include "game/fx/effects/DropShadow.h"
#include "game/fx/effects/PersistentVFXDataComponent.h"
#include "game/ui/cameras/CameraManager.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{

constexpr float facingTheCamera = 180;

// What belongs to the hero only while it stands in the arena.
void ShowArenaTrappings(Actor& actor, bool show)
{
    // The arena menu may be absent; the shadow and the effects are switched all the same.
    if (const Handle<ArenaMenu> arenaMenu = ArenaMenu::Find())
    {
        arenaMenu->ShowCombatStatusIndicatorForActor(actor, show);
        arenaMenu->AimUIManager()->ShowAimUI(show);
    }
    // Inactive children are searched too, or a shadow on a hidden child would be missed.
    if (const auto shadow = actor.GetComponentInChildren<DropShadow>(Inactive::Include))
        show ? shadow->ShowShadow() : shadow->HideShadow();
    if (auto* effects = actor.Data().TryGet<PersistentVFXDataComponent>())
        effects->SetVisible(show);
}

} // namespace

REGISTER_MENU(GlamourShotMenu, MenuBase, "GlamourFX/GlamourShotMenu");

void GlamourShotMenu::Describe(Type<GlamourShotMenu>& type)
{
    type.Field("topText", &GlamourShotMenu::topText);
    type.Field("topTextShadow", &GlamourShotMenu::topTextShadow);
    type.Field("bottomText", &GlamourShotMenu::bottomText);
    type.Field("bottomTextShadow", &GlamourShotMenu::bottomTextShadow);
    type.Field("topGradient", &GlamourShotMenu::topGradient);
    type.Field("bottomGradient", &GlamourShotMenu::bottomGradient);
    type.Field("backgroundRoot", &GlamourShotMenu::backgroundRoot);
    type.Field("textRoot", &GlamourShotMenu::textRoot);
}

Handle<Transform> GlamourShotMenu::Context::Parent() const
{
    return MenuManager::Instance().CameraBucket()->GetTransform();
}

void GlamourShotMenu::Show(const MenuContext&)
{
    // Set first, since the contents, the pose and the subscriptions below all read it.
    context = ContextAs<Context>();
    GetTransform().SetPosition(stagePosition);
    // Faulty art is logged, but the close-up still has to run to its end and close.
    Guarded([this] { ConfigureMenuContents(); });
    BeginActorSequence(context->actor);
    // The instance is reused, and Finish would return at once if the flag were still set from the
    // last shot.
    isFinished = false;
    ActorEventManager& events = ActorEventManager::Instance();
    events.SubscribeToDirectEvent<ActorEvents::AnimationExitStateEvent>(context->actor,
                                                                        {this, &GlamourShotMenu::OnAnimationStateExit});
    // A battle that ends meanwhile takes the hero away before its pose can end, and would leave the input blocked.
    events.SubscribeToDirectEvent<ActorEvents::ActorDiscarded>(context->actor, {this, &GlamourShotMenu::Finish});
    events.SubscribeToBroadcast<ActorEvents::GameOver>({this, &GlamourShotMenu::Finish});
    if (!std::exchange(isBlockingInput, true))
        MenuManager::Instance().Transition().PushInputBlocker();
}

MenuContext GlamourShotMenu::Hide()
{
    // The flag stands for the subscriptions as well as the blocker. If Hide is called again, or
    // with no Show before it, it only returns the context.
    if (std::exchange(isBlockingInput, false))
    {
        ActorEventManager& events = ActorEventManager::Instance();
        events.UnsubscribeFromDirectEvent<ActorEvents::AnimationExitStateEvent>(
            context->actor, {this, &GlamourShotMenu::OnAnimationStateExit});
        events.UnsubscribeFromDirectEvent<ActorEvents::ActorDiscarded>(context->actor,
                                                                       {this, &GlamourShotMenu::Finish});
        events.UnsubscribeFromBroadcast<ActorEvents::GameOver>({this, &GlamourShotMenu::Finish});
        MenuManager::Instance().Transition().PopInputBlocker();
    }
    return context;
}

void GlamourShotMenu::ConfigureMenuContents()
{
    for (const Handle<Label>& label : {topText, topTextShadow})
        label->SetText(LocalizeUtils::GetString(context->abilityXml.GlamourTopLineKey()));
    for (const Handle<Label>& label : {bottomText, bottomTextShadow})
        label->SetText(LocalizeUtils::GetString(context->abilityXml.GlamourBottomLineKey()));

    // An instance is shown many times, and the turns must not add up.
    if (!authored)
        authored = {backgroundRoot->Rotation(), textRoot->Rotation()};
    const GlamourShotData& data = context->glamourData;
    // The turn is added to the saved rotation, not to the current one. With 10 degrees authored
    // about z and 30 in the data, each show gives 40; working from the current rotation, the
    // second would give 70.
    backgroundRoot->SetRotation(Quaternion::Euler({0, 0, data.backgroundRotation}) * authored->background);
    textRoot->SetRotation(Quaternion::Euler({0, 0, data.textRotation}) * authored->text);

    // The artwork is looked up last, so the texts and the turns are already in place if this
    // throws.
    const MultiSpriteTexture& gradients = VAMAPI::GetSpriteSheet(std::string(GlamourShotData::GradientSpriteSheetPath));
    topGradient->texture = bottomGradient->texture = gradients[data.gradientSpriteName];
}

void GlamourShotMenu::BeginActorSequence(const Handle<Actor>& actor)
{
    PivotPoint::SetUseBattleRotations(false);
    PivotOf(*actor).SetRotation(facingTheCamera);
    ShowArenaTrappings(*actor, false);
    ActorUtils::SetActorToLayer(actor, Layer::GlamourShot.Value());

    const Handle<Camera> camera = CameraManager::Instance().CreateOrRetrieveCamera(CameraTypes::ActorGlamour);
    // The distance is counted from the camera along z: a camera at -10 and a distance of 4 put the
    // hero at -6. Its x and y are those of the stage, where the banner stands.
    const float depth = camera->GetTransform().Position().z + context->glamourData.zoomedInDistanceFromCamera;
    actor->GetTransform().SetPosition({stagePosition.x, stagePosition.y, depth});
}

// The ability puts the hero in its place, on the same event.
void GlamourShotMenu::ReturnActorToArena(const Handle<Actor>& actor)
{
    // Switched on outright, before the pivot's own rotation is read to replace the fixed 180
    // degrees.
    PivotPoint::SetUseBattleRotations(true);
    PivotOf(*actor).SetRotation(PivotOf(*actor).GetPivotRotation());
    ShowArenaTrappings(*actor, true);
    ActorUtils::TrySetActorToDefaultLayer(actor);
}

void GlamourShotMenu::OnAnimationStateExit(const ActorEvent& event)
{
    // Leaving another animation, such as the one the hero was in when the shot began, does not end
    // the close-up.
    if (event.As<AnimationExitStateEventPayload>().animStateID != AnimStateID::GlamourShot)
        return;
    Finish();
}

void GlamourShotMenu::Finish()
{
    // The end of the clip, a discarded hero and the end of the game can each lead here. The flag
    // is set before anything else, so an event raised while the hero is returned or the menu
    // closes does nothing.
    if (std::exchange(isFinished, true))
        return;
    // The handle can be empty by now; the menu still has to close.
    if (context->actor)
        ReturnActorToArena(context->actor);
    MenuManager::Instance().Close(*this, MenuManager::Options::Animated);
}

} // namespace glimmets
