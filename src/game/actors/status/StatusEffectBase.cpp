/*
 * Carries one status effect through its life. Initialize binds it to an owner and starts its
 * visuals and its own behaviour, Update drives its actions, Finish stops it from reacting, and
 * Shutdown undoes what Initialize set up. Between Finish and Shutdown the remaining actions may
 * still play out. Subclasses add behaviour through the On... hooks, and the owner's
 * StatusEffectCollection decides when each stage comes.
 */
#include "game/actors/status/StatusEffectBase.h"

#include "game/actors/combat/DeathDataComponent.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/actors/status/StatusEffectData.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/effects/VFXActions.h"
#include "game/fx/effects/VFXCollections.h"

namespace glimmets
{

StatusEffectBase::StatusEffectBase(EStatusEffectAttributes attributes) : attributes(attributes)
{
    // The hold and the release are paired through the action list, so the battle waits just as
    // long as this effect has actions running.
    actions.OnBegin += {this, [this] { battleWait.Hold(); }};
    actions.OnFinished += {this, [this] { battleWait.Release(); }};
}

void StatusEffectBase::Initialize(Actor& owner, const Handle<Actor>& appliedBy, BehaviourID origin, int turnDuration)
{
    if (initialized)
        return;
    actor = owner;
    originator = appliedBy;
    behaviourOrigin = origin;
    originalDuration = turnDuration;
    // ForceReset clears only the initialized flag, so an effect that had finished on one actor
    // needs this to work on the next.
    pendingShutdown = false;
    // A dead originator stays out of the pool while the effect may still act in its name.
    if ((originatorDeathData = originator->Data().TryGet<DeathDataComponent>()))
        originatorDeathData->RegisterDependant(this);
    const auto arena = GameStateManager::ActiveArenaData();
    appliedThisTurn = arena && arena->turnData.IsActorSelected(actor);
    // Before PlayVFX and OnBegin, since both may add actions to this list.
    actions.Initialize(actor);
    SubscribeToExecuteEvents();
    PlayVFX();
    OnBegin();
    initialized = hasBegun = true;
}

void StatusEffectBase::Update()
{
    actions.Update();
    // The hook stops at Finish, but the actions above go on, so that closing actions can complete.
    if (!pendingShutdown && hasBegun)
        OnUpdate();
}

bool StatusEffectBase::TakeTurn()
{
    // The flag is cleared whatever the answer. An effect of 2 turns put on during its owner's turn
    // does not count that turn's end, then goes from 2 to 1 and to 0 at the next two. With
    // TickOnInitialTurn the first end counts too.
    return !std::exchange(appliedThisTurn, false) || TickOnInitialTurn();
}

void StatusEffectBase::Tick()
{
    OnTick();
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::StatusEffectTick>(actor, TypePayload(Kind()));
}

void StatusEffectBase::End()
{
    // Goes through the collection, which drops the duration and then calls Finish on this effect.
    actor->StatusEffects()->EndStatusEffect(*this);
}

void StatusEffectBase::Finish()
{
    // Runs first, while the effect still listens to events. Actions added here delay the removal
    // until they are done.
    OnFinish();
    pendingShutdown = true;
    UnsubscribeFromExecuteEvents();
}

void StatusEffectBase::Shutdown()
{
    // Makes a second call, or a call before the effect began, do nothing, so OnShutdown runs once
    // for each begin.
    if (!std::exchange(hasBegun, false))
        return;
    // Needed again here, because an effect that is replaced or removed early never went through
    // Finish.
    UnsubscribeFromExecuteEvents();
    EndVFX();
    OnShutdown();
    actions.ShutdownAllActions();
    // Last, because it may discard the originator, which may be the owner.
    if (const auto deathData = std::exchange(originatorDeathData, nullptr))
        deathData->UnregisterDependant(this);
}

void StatusEffectBase::PlayVFX()
{
    const auto tag = Database::Instance().GetItem<StatusEffectVisualsDatabaseItem>().GetStatusEffectVFXTag(Kind());
    // A kind without a tag gets a null group, which both PlayVFX and EndVFX take as nothing to
    // show.
    vfxGroup = tag ? Database::Instance().GetItem<VFXGlobalDatabaseItem>().GetVfxGroup(*tag) : nullptr;
    if (vfxGroup && vfxGroup->ContainsNonPersistentVFX())
    {
        auto& play = actions.AddAction<PlayVFXAction>();
        play.vfxDataGroup = vfxGroup;
        play.target = actor->GetTransform();
        play.setTargetAsParent = true;
        play.ApplyStartDelay(actions);
    }
    if (vfxGroup && vfxGroup->ContainsPersistentVFX())
    {
        auto& add = actions.AddAction<AddPersistentVFXAction>();
        add.vfxDataGroup = vfxGroup;
        add.target = actor->GetTransform();
        add.vfxRotation = Quaternion::AngleAxis(Random::Range(0.0f, 360.0f), Vector3::up);
        add.usePivotPointTiltRotation = true;
        add.ApplyStartDelay(actions);
    }
}

void StatusEffectBase::EndVFX()
{
    if (!vfxGroup || !vfxGroup->ContainsPersistentVFX())
        return;
    // Executed on the spot and not queued, because Shutdown stops the action list right
    // afterwards.
    RemovePersistentVFXAction remove;
    remove.Initialize(actor);
    remove.vfxDataGroup = vfxGroup;
    remove.Execute();
}

std::string StatusEffectBase::IconID() const
{
    return Database::Instance().GetItem<StatusEffectVisualsDatabaseItem>().GetStatusEffectIcon(Kind());
}

std::string StatusEffectBase::TooltipTitle() const
{
    return LocalizeUtils::GetString(KindName());
}

std::string StatusEffectBase::TooltipContent() const
{
    // No kind has more than two arguments.
    std::vector<float> arguments = GetDescriptionArgs();
    // Pads with zeros so that both indexes below exist: a single value of 15 becomes 15 and 0.
    arguments.resize(2);
    return LocalizeUtils::GetString(fmt::format("{0}_DESCRIPTION", KindName()), arguments[0], arguments[1]);
}

std::string StatusEffectBase::TooltipContext() const
{
    return LocalizeUtils::GetString("STATUS_EFFECT_DURATION", actor->StatusEffects()->GetRemainingDuration(*this),
                                    originalDuration);
}

} // namespace glimmets
