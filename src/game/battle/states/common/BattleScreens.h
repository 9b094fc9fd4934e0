// What the battle's states ask of the interface.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class ArenaData;
class MenuBase;

namespace BattleScreens
{
// In place of the screens from which the battle was started.
void OpenHud(const std::shared_ptr<ArenaData>& arena);
void OpenArenaMenu(const std::shared_ptr<ArenaData>& arena);
bool IsPreparing();
// The battle's assets live and die with this menu.
Handle<Tracked> AssetBucket();
void Close(bool showNext);
// Once the battle is decided there is nothing left to pause.
void HidePauseButton();

void ShowObjectives();
void ShowIntro(const ArenaData& arena);
void ShowPlayerTurn();
void ShowEnemyTurn();
void ShowWave();
} // namespace BattleScreens

// A message that sweeps over the arena and goes by itself. It appears some frames after it is asked for.
class BattleBanner : public Tracked
{
public:
    struct Options
    {
        std::optional<float> duration;
        bool isLocalized = false;
        bool isNegative = false;
        bool showBossBanner = false;
    };

    void Show(const std::string& key) { Show(key, {}); }
    void Show(const std::string& message, const Options& options);
    void ShowStageIntro(int stageIndex);
    void Forget();

    bool HasAppeared() const { return hasAppeared; }
    bool IsAnimating() const;

private:
    Handle<MenuBase> popup;
    bool hasAppeared = false;
};

} // namespace glimmets
