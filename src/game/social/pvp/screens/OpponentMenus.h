// Choosing one of three opponents, and the last look at both squads before the fight.
#pragma once

#include "game/social/pvp/PvpService.h"
#include "game/social/pvp/screens/PvpSquadWidgets.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class UIButton;

class UIPvpFindOpponentsMenu : public MenuBase
{
public:
    static void Describe(Type<UIPvpFindOpponentsMenu>& type);

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    void OnRefresh();

    /// Real seconds after a refresh in which another does nothing.
    static constexpr double refreshCooldown = 1;

private:
    FindOpponentsSubservice::GetOpponentsCallback BeginWaiting();
    void RequestCurrentSet();
    void OnOpponents(const OpponentSet& set, bool success);

    std::vector<Handle<UIPvpOpponentWidget>> opponentWidgets;
    Handle<SceneObject> loadingIndicator;
    bool isWaiting = false;
    std::optional<double> lastRefreshTime;
};

class UIPvpBattleOpponentMenu : public MenuBase
{
public:
    struct PvpBattleOpponentContextData : MenuContextData
    {
        PvpBattleOpponentContextData(Opponent opponent, PvpSquad opponentSquad)
            : opponent(std::move(opponent)), opponentSquad(std::move(opponentSquad))
        {
        }

        Opponent opponent;
        PvpSquad opponentSquad;
    };

    static void Describe(Type<UIPvpBattleOpponentMenu>& type);

    void Show(const MenuContext& context) override;
    void OnFight();

private:
    Handle<UIPvpAttackingSquadWidget> attackingSquadWidget;
    Handle<UIPvpOpponentWidget> opponentWidget;
    // Shown as unavailable while no attacker is chosen, as it then starts nothing.
    Handle<UIButton> fightButton;
};

} // namespace glimmets
