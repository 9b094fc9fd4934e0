// Opens the fight: the boss's cinematic, the camera's swoop, the music and the first banners.
#pragma once

#include "game/battle/states/common/ArenaState.h"
#include "game/battle/states/common/BattleScreens.h"

namespace glimmets::GameStates::Arena::Common
{

// A derived state must say where the battle goes next and may choose other music.
class ArenaIntroState : public ArenaState
{
public:
    using ArenaState::ArenaState;

    void OnEnter() override;
    void OnUpdate() override;

protected:
    virtual void MoveToNextState() = 0;
    virtual std::string MusicGroup() const { return "BattleMusic"; }

private:
    // Listed in the order of a boss fight. Without a boss, the two cinematic and the two boss
    // message steps are skipped.
    enum class Substate
    {
        PlayCinematic,
        WaitForCinematic,
        PerformIntro,
        WaitToShowMessages,
        ShowBossMessage,
        WaitForBossMessage,
        ShowStageMessage,
        WaitForIdle,
        MoveOn
    };

    // PlayCinematic reads the tag without checking it, so it may run only when this holds.
    bool IsBossFight() const { return Battle().bossTag.has_value(); }
    void PlayCinematic();
    void PerformIntro();
    void WaitToShowMessages();
    void ShowStageMessage();

    Substate substate = Substate::PerformIntro;
    float messageDelayTimer = 0;
    // A member, since its popup is handed over by a callback and watched across updates.
    BattleBanner banner;
};

} // namespace glimmets::GameStates::Arena::Common
