// A backdrop for a victory: the surviving heroes in a ring, with a camera circling them.
#pragma once

#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class PostBattleBGMenu : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        /// Called once, when the scene has been on show long enough.
        Callback onWaitFinish;
    };

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    float GetSecondsUntilTokenClean() const override { return -1; }

private:
    static constexpr const char* victorySequencePrefab = "UI_Reconstruction/3D/Prefabs/p_victoryCam";
    static constexpr float minWait = 1.33f;

    void RunVictorySequence();
    void WaitFinished() { std::exchange(ContextAs<Context>()->onWaitFinish, {})(); }
};

} // namespace glimmets
