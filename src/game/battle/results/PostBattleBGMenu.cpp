/*
 * Stages the victory backdrop: it spawns the prefab 1000 units along x from the origin, sets the
 * living heroes around it and moves the arena camera to the origin. Show() also starts a timer of
 * minWait seconds, after which WaitFinished() takes the callback out of the context and calls it.
 * Hide() cancels a timer that is still running, so a hidden menu does not report back.
 */
#include "game/battle/results/PostBattleBGMenu.h"

#include "game/actors/core/Actor.h"
#include "game/actors/model/PivotPoint.h"
#include "game/assets/VAMAPI.h"
#include "game/battle/cameras/ArenaCameraManager.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/fx/effects/behaviours/Placement.h"

namespace glimmets
{

REGISTER_MENU(PostBattleBGMenu, MenuBase, "UI/Results/PostBattleBGMenu");

void PostBattleBGMenu::Show(const MenuContext&)
{
    RunVictorySequence();
    Invoke("WaitFinished", minWait, {this, &PostBattleBGMenu::WaitFinished});
    ArenaCameraManager::Instance().ArenaCamera().GetTransform().SetPosition({});
}

void PostBattleBGMenu::RunVictorySequence()
{
    constexpr Vector3 centre{1000, 0, 0};
    const auto sequence = Instantiate(VAMAPI::GetAsset<SceneObject>(victorySequencePrefab), centre, {});
    sequence->GetTransform().SetParent(GetTransform());
    const ActorList heroes = GameStateManager::Arena().teamData.PlayerTeam()->GetAliveMemberActors();
    sequence->GetComponent<RotateObject>()->SetEnabled(heroes.size() != 1);
    PivotPoint::SetUseBattleRotations(false);
    for (size_t k = 0; k < heroes.size(); ++k)
    {
        // The circle is shared out evenly: four heroes get 0, 90, 180 and 270 degrees. With no
        // heroes the loop body is never entered, so the division by size is not reached.
        const float angle = 360 * float(k) / float(heroes.size());
        heroes[k]->GetTransform().SetPosition(centre - Quaternion::Euler({0, angle, 0}) * Vector3::forward);
        heroes[k]->GetComponentInChildren<PivotPoint>()->SetRotation(angle + 180);
    }
}

MenuContext PostBattleBGMenu::Hide()
{
    CancelInvoke();
    return MenuBase::Hide();
}

} // namespace glimmets
