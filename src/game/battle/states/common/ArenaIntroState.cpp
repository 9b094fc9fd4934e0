/*
 * Plays the opening of a battle as a chain of substates that OnUpdate works through, ending in
 * MoveToNextState. A boss fight begins with the cinematic, if the mission has one, and adds a boss
 * banner; other fights go straight to PerformIntro. WaitForCinematic is left only through the
 * callback given to the cinematic player.
 */
#include "game/battle/states/common/ArenaIntroState.h"

#include "game/actors/ActorUtils.h"
#include "game/battle/cameras/ArenaCameraTransitioner.h"
#include "game/battle/loading/BattleLoader.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/data/Database.h"
#include "game/fx/audio/SoundManager.h"
#include "game/fx/cinematics/CinematicPlayer.h"
#include "game/maps/data/BaseTileData.h"
#include "game/net/NetworkManager.h"
#include "game/profile/records/ActorIntroPopupProfileData.h"
#include "game/publisher/AmbServer.h"

namespace glimmets::GameStates::Arena::Common
{

void ArenaIntroState::OnEnter()
{
    // A banner remembered from an earlier entry would count as having appeared and cut short the
    // wait for the boss message.
    banner.Forget();
    messageDelayTimer = 0;
    substate = IsBossFight() ? Substate::PlayCinematic : Substate::PerformIntro;
}

void ArenaIntroState::OnUpdate()
{
    switch (substate)
    {
    case Substate::PlayCinematic:
        return PlayCinematic();
    case Substate::WaitForCinematic:
        return;
    case Substate::PerformIntro:
        return PerformIntro();
    case Substate::WaitToShowMessages:
        return WaitToShowMessages();
    case Substate::ShowBossMessage:
        substate = Substate::WaitForBossMessage;
        // The empty text is marked as localized so that no string is looked up for it.
        return banner.Show("", {.isLocalized = true, .showBossBanner = true});
    case Substate::WaitForBossMessage:
        // IsAnimating is also false while the popup has yet to arrive, so HasAppeared has to be
        // asked as well.
        if (banner.HasAppeared() && !banner.IsAnimating())
            substate = Substate::ShowStageMessage;
        return;
    case Substate::ShowStageMessage:
        return ShowStageMessage();
    case Substate::WaitForIdle:
        if (ActorUtils::AreAllActorsIdle())
            substate = Substate::MoveOn;
        return;
    case Substate::MoveOn:
        return MoveToNextState();
    }
}

void ArenaIntroState::PlayCinematic()
{
    const auto intros = NetworkManager::DataServer()->PlayerData().GetOrCreateProfileData<ActorIntroPopupProfileData>(
        ActorIntroPopupProfileData::INSTANCE_ID);
    // Read before the intro is marked as shown; the other way round, even a first viewing could be
    // skipped.
    const bool skippable = intros->HasShownIntro(*Battle().bossTag);
    intros->MarkIntroAsShown(*Battle().bossTag);

    const std::string& cinematic = Battle().missionData->IntroCinematic();
    // Set before PlaySequence, so that a callback that came at once would not be overwritten by
    // the wait.
    substate = cinematic.empty() ? Substate::PerformIntro : Substate::WaitForCinematic;
    if (!cinematic.empty())
        CinematicPlayer::Instance().PlaySequence(cinematic, skippable,
                                                 {this, [this] { substate = Substate::PerformIntro; }});
}

void ArenaIntroState::PerformIntro()
{
    substate = Substate::WaitToShowMessages;
    BattleScreens::ShowIntro(Battle());
    ArenaCameraTransitioner::Instance().Play(ArenaCameraTransitioner::Sequence::PlayIntro);
    EventManager::NotifyEvent("Arena.Enter");
    Broadcast<ActorEvents::ArenaIntro>();
    Broadcast<ActorEvents::StageReady>();
    SoundManager::Instance().MusicPlayer().Play(MusicGroup());
}

void ArenaIntroState::WaitToShowMessages()
{
    messageDelayTimer += Time::DeltaTime();
    const auto& tuning = Database::Instance().GetItem<GlimmetCombatSettings>().stageTransitionTuning;
    // With a delay of 1 s and frames of 0.25 s, the fourth sum equals the delay and still waits;
    // the fifth moves on.
    if (messageDelayTimer > tuning.arenaIntroMessageDelay)
        substate = IsBossFight() ? Substate::ShowBossMessage : Substate::ShowStageMessage;
}

void ArenaIntroState::ShowStageMessage()
{
    substate = Substate::WaitForIdle;
    if (Battle().battleLoader->LayoutData().StageCount() == 1)
        banner.Show("ARENA_MSG_BATTLE_START");
    else
        banner.ShowStageIntro(Progress().currentStageIndex);
}

} // namespace glimmets::GameStates::Arena::Common
