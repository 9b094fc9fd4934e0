/*
 * Runs the mode as a set of states that share one PachinkoData, held by Game::pachinkoData.
 * Initialization asks the server for progress, creates the session and builds the heroes. Loading
 * brings in a board, and play drops heroes until the level is complete or the player wants to
 * leave. Completion uploads the scores, and the answer decides between more play and the next
 * board. Shutdown uploads what is left and takes everything down. The session has to exist before
 * any state but the first is entered.
 */
#include "game/pachinko/PachinkoStateMachine.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/creation/ActorConfiguration.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/model/ActorModelCache.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/physics/ActorPhysics.h"
#include "game/actors/physics/PhysicsDataComponent.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/aiming/launch/InputHandler.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/battle/BattleManager.h"
#include "game/battle/loading/LevelParent.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/data/Database.h"
#include "game/fx/animation/AnimationStateMachine.h"
#include "game/fx/effects/DropShadow.h"
#include "game/heroes/GlimmetManager.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/pachinko/PachinkoBoard.h"
#include "game/pachinko/PachinkoMenus.h"
#include "game/pachinko/PachinkoService.h"
#include "game/ui/input/TarnwickInput.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace GameStates::Pachinko
{
namespace
{
constexpr float heroRotation = 180;
constexpr float heroScale = 0.75f;
constexpr float heroEntryHeight = 5;
constexpr Vector3 gravity{0, -20, 0};
constexpr const char* heroMaterialPath = "PhysicsMaterials/PachinkoBallPhyics";

// For code that runs only while a session exists; the HUD, which can outlive it, tests the pointer
// instead.
PachinkoData& Session()
{
    return Require(Game::pachinkoData().get(), "pachinko session");
}

PachinkoService& Service()
{
    return *NetworkManager::pachinkoService();
}

/// A ball that hangs still until it is given gravity.
class HeroConfiguration : public ActorConfiguration
{
public:
    using ActorConfiguration::ActorConfiguration;

    void ConfigureActor(Actor& actor) const override
    {
        ActorConfiguration::ConfigureActor(actor);
        actor.Data().Get<EvoLevelDataComponent>().AssignEvoLevel(
            GlimmetManager::Instance().GetGlimmetLevelData(actor.Tag()));
    }

    void PostConfigureActor(Actor& actor) const override
    {
        const PhysicsDataComponent& physics = actor.Data().Get<PhysicsDataComponent>();
        Rigidbody& body = *physics.GetRigidbody();
        // These calls leave the body to the physics but without gravity, so it hangs where it is
        // put until PlayState turns gravity on.
        body.SetFrozen({});
        body.SetIsKinematic(false);
        body.SetUseGravity(false);
        // Its launch controller would stop a ball as slow as one that starts to fall.
        physics.PhysicsController()->SetEnabled(false);
        const auto ball = physics.GetCollider().As<SphereCollider>();
        ball->SetMaterial(VAMAPI::GetAsset<PhysicsMaterial>(heroMaterialPath));
        // Lifts the sphere by its own radius, so that its lowest point lies at the actor's origin:
        // a radius of 0.5 puts the centre at y 0.5.
        ball->SetCenter({0, ball->Radius(), 0});

        const ActorModel& model = *actor.Data().Get<AppearanceDataComponent>().Model();
        model.GetPivotPoint()->SetRotation(heroRotation);
        model.Shadow()->HideShadow();
        actor.GetTransform().SetLocalScale(Vector3::one * heroScale);
        // A reused actor may still have the component and an old score, hence the lookup before
        // adding and the reset.
        actor.GetObject().GetOrAddComponent<PachinkoHeroController>()->score = 0;
        if (const auto animation = actor.GetComponent<AnimationStateMachine>())
            animation->SetEnabled(false);
    }
};

// Serves both the filling of the pool in Prepare and the drop in play.
Handle<Actor> SpawnHero(const std::string& tag, Vector3 position)
{
    return ActorManager::Instance().GetNewActor(tag, ActorCategory::Hero, HeroConfiguration(position),
                                                ActorFilterType::Pachinko);
}

void DestroyLevel()
{
    // The handle is cleared as it is read, so a repeated call, or one before the first board, does
    // nothing.
    if (const auto level = std::exchange(Session().currentLevelParent, nullptr))
        Destroy(level->GetObject());
}

class ShutdownState : public GameState
{
public:
    using GameState::GameState;

    // Scores, difficulty, gravity and board are all read from the session, so those steps must
    // come before its reset.
    void OnEnter() override
    {
        // Heroes in hand or still falling go up as 0. Nothing is sent if no hero was taken since
        // the last upload.
        if (std::vector<int> scores = Session().ConsumeScoresToUpload(); !scores.empty())
            Service().BackgroundSubmitPachinkoScores(Session().difficultySetting, std::move(scores));
        // Gravity is one setting for all physics, so the value saved at the start has to be put
        // back before other modes run.
        Physics::SetGravity(Session().originalGravity);
        DestroyLevel();
        Game::pachinkoData().reset();
        ActorManager::Instance().DiscardAllActors();
        ActorManager::Instance().ClearCache();
        ActorModelCache::Instance().Clear();
        MenuManager::Instance().PopAll();
        Game::LoadScene(Game::EmptyScene);
        BattleManager::ShowCampaignMenu();
        // Comes last, as it ends the machine that this state belongs to.
        GameStateManager::Instance().ShutdownStateMachine();
    }
};

// Entered when the local score reaches the goal, but the server has the last word: the state waits
// for its answer before moving on.
class CompleteLevelState : public GameState
{
public:
    using GameState::GameState;

    void OnEnter() override
    {
        // Balls still on the board can no longer reach a goal, so each of them is part of the
        // upload as a 0.
        for (const auto& hero : ActorManager::Instance().GetActorsByCategory(ActorCategory::Hero))
            ActorManager::Instance().DiscardActor(hero);
        Service().BackgroundSubmitPachinkoScores(Session().difficultySetting, Session().ConsumeScoresToUpload(),
                                                 {this, &CompleteLevelState::OnReply});
    }

private:
    void OnReply(const SubmitPachinkoScoresResponsePayload& reply);
};

class PlayState : public GameState
{
public:
    using GameState::GameState;

    void OnEnter() override
    {
        InputHandler::Instance().OnPressEvent += {this, &PlayState::OnPress};
        InputHandler::Instance().OnDragEvent += {this, &PlayState::OnDrag};
    }

    void OnExit() override
    {
        // Without this, touches during an upload or a load would go on taking heroes from the
        // session.
        InputHandler::Instance().OnPressEvent.RemoveAll(this);
        InputHandler::Instance().OnDragEvent.RemoveAll(this);
        // Only forgets the ball; the state that follows discards the actor.
        heroInHand = nullptr;
    }

    void OnUpdate() override
    {
        // Leaving is tested first, so it wins over a level completed at the same time. The scores
        // are not lost, as shutdown uploads them too.
        if (Session().playerWantsToLeave)
            stateMachine.SetState<ShutdownState>();
        else if (Session().currentLevelIsComplete())
            stateMachine.SetState<CompleteLevelState>();
    }

private:
    // Between the fingers, where there are more than one.
    static Vector3 AboveTouch()
    {
        const Vector3 touch = TarnwickInput::GetPosition(TarnwickInput::averageOfTouches);
        const auto camera = Session().currentLevelParent->GetComponentInChildren<Camera>();
        // Only x follows the touch; height and depth are fixed, so every hero enters along the
        // same line.
        return {camera->ScreenToWorldPoint({touch.x, touch.y, 0}).x, heroEntryHeight, 0};
    }

    void OnPress(bool isDown)
    {
        // Runs for press and release alike. A release drops the ball, and a second press without a
        // release drops the old one before taking another.
        if (const auto hero = std::exchange(heroInHand, nullptr))
            hero->GetComponent<Rigidbody>()->SetUseGravity(true);
        // A release must not ask for a hero, because GetNextHero counts it as used. With none
        // left, a press spawns nothing.
        if (const OptionalText tag = isDown ? Session().GetNextHero() : std::nullopt)
            heroInHand = SpawnHero(*tag, AboveTouch());
    }

    void OnDrag()
    {
        if (heroInHand)
            heroInHand->GetTransform().SetPosition(AboveTouch());
    }

    Handle<Actor> heroInHand;
};

class LoadLevelState : public GameState
{
public:
    using GameState::GameState;

    void OnEnter() override
    {
        // The old board goes first, since the new scene is loaded beside what is open and the
        // search in Load is for a single LevelParent.
        DestroyLevel();
        stateMachine.StartRoutine(Load());
    }

private:
    Routine Load()
    {
        const std::string scene = Database::Instance().GetItem<PachinkoLevelDatabaseItem>().GetLevelName(
            Session().difficultySetting, Session().completedLevelCount);
        // Loaded under the state machine as the bucket, so that OnDestroy can release it with the
        // hero assets.
        co_await AssetsRegistrar::LoadAssetsRoutine(&stateMachine, std::vector(1, scene));
        co_await Scenes::Load(scene, Scenes::Mode::Additive);
        // Has to be set before PlayState starts, whose AboveTouch finds the camera under this
        // parent.
        Session().currentLevelParent = Scenes::Find<LevelParent>();
        stateMachine.SetState<PlayState>();
    }
};

// Defined down here because it names states that are declared after its class.
void CompleteLevelState::OnReply(const SubmitPachinkoScoresResponsePayload& reply)
{
    if (!reply.levelIsComplete)
    {
        // Takes over the server's count. With 500 needed and 480 confirmed, play resumes at 480
        // instead of coming straight back to this state.
        Session().SynchronizeWithDataFromServer(reply);
        return stateMachine.SetState<PlayState>();
    }
    // Shown only: the server grants them.
    const auto context = std::make_shared<PachinkoLevelCompleteMenu::Context>();
    context->rewardPool = reply.rewardsForCompletion;
    MenuManager::Instance().Push<PachinkoLevelCompleteMenu>(context, false);
    // Must precede the load: the level count picks the next board, and a score not reset to 0
    // would make PlayState see the new level as complete at once.
    Session().MarkCurrentLevelAsComplete();
    stateMachine.SetState<LoadLevelState>();
}

class InitializationState : public GameState
{
public:
    using GameState::GameState;

    void OnEnter() override { Service().GetPachinkoProgress({this, &InitializationState::OnProgress}); }

private:
    void OnProgress(const GetPachinkoProgressResponsePayload& progress)
    {
        const std::vector<std::string> owned = GlimmetManager::Instance().GetOwnedHeroTags();
        // Used heroes are cut from the front of the owned list, so with 5 owned and 2 used the
        // last 3 remain. The min keeps the start inside the list if the server counts more used
        // than are owned. Gravity is saved here, before Prepare changes it.
        Game::pachinkoData().reset(new PachinkoData{
            .scoreToCompleteLevel = progress.pointsRequiredToCompleteLevel,
            .usedHeroCount = progress.usedHeroCount,
            .completedLevelCount = progress.completedLevelCount,
            .currentLevelScore = progress.currentScore,
            .difficultySetting = static_cast<PachinkoStateMachine&>(stateMachine).Difficulty(),
            .originalGravity = Physics::Gravity(),
            .availableHeroes = {owned.begin() + std::min(progress.usedHeroCount, int(owned.size())), owned.end()}});
        stateMachine.StartRoutine(Prepare());
    }

    /// Every hero is built now and pooled, so that a touch has nothing to load.
    Routine Prepare()
    {
        ActorManager& actors = ActorManager::Instance();
        AssetsRegistrar::LoadAsset(&stateMachine, heroMaterialPath, {});
        for (const std::string& tag : Session().availableHeroes)
            actors.PrepareAssetsForActor(&stateMachine, tag, ActorFilterType::Pachinko,
                                         ActorUtils::GenerateHeroLoadingContext(tag));
        // Waits for the ball's material as well as the heroes, because spawning fetches that
        // material directly.
        co_await Until([this] { return !AssetsRegistrar::IsBucketLoading(&stateMachine); });
        actors.ClearCache();
        // Spawning runs the whole configuration once, and discarding frees the actor for reuse.
        // The position does not matter, as play passes its own.
        for (const std::string& tag : Session().availableHeroes)
            actors.DiscardActor(SpawnHero(tag, {}));
        Physics::SetGravity(gravity);
        MenuManager::Instance().Push<PachinkoHUDMenu>();
        stateMachine.SetState<LoadLevelState>();
    }
};
} // namespace
} // namespace GameStates::Pachinko

using namespace GameStates::Pachinko;

REGISTER_TYPE(PachinkoStateMachine, Component);

const std::type_info& PachinkoStateMachine::InitialState() const
{
    // Has to be one of the states that BuildStateMachine adds.
    return typeid(InitializationState);
}

void PachinkoStateMachine::BuildStateMachine()
{
    AddState<InitializationState, LoadLevelState, PlayState, CompleteLevelState, ShutdownState>();
}

void PachinkoStateMachine::OnDestroy()
{
    AssetsRegistrar::UnloadBucket(this);
}

} // namespace glimmets
