/*
 * Presents the outcome of a mission. OnPrepare() loads the boss's assets and waits for them, and
 * Show() then switches between the victory and defeat objects, hands the earlier experience to the
 * squad and, after a loss, puts up either the boss or the evil mentor. Hide() stops both mentors
 * and gives the boss actor back.
 */
#include "game/battle/results/PostBattleXPMenu.h"

#include "engine/widgets/text/Label.h"
#include "game/battle/model/ArenaData.h"

#include "engine/animation/AnimationClip.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/creation/ActorConfiguration.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/model/PivotPoint.h"
#include "game/battle/results/PostBattleXPSquad.h"
#include "game/battle/results/PvePostBattleController.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/ui/mentor/MentorUIAnimator.h"

namespace glimmets
{

using PveContextData = PvePostBattleController::PveContextData;

REGISTER_MENU(PostBattleXPMenu, MenuBase, "UI/Results/PostBattleXPMenu");

void PostBattleXPMenu::Describe(Type<PostBattleXPMenu>& type)
{
    type.Field("Squad", &PostBattleXPMenu::Squad);
    type.Field("VictoryObject", &PostBattleXPMenu::VictoryObject);
    type.Field("PlayerIsALoserObject", &PostBattleXPMenu::PlayerIsALoserObject);
    type.Field("MentorAnimator", &PostBattleXPMenu::MentorAnimator);
    type.Field("EvilMentorAnimator", &PostBattleXPMenu::EvilMentorAnimator);
    type.Field("MentorVictoryAnimation", &PostBattleXPMenu::MentorVictoryAnimation);
    type.Field("DefeatBossLocator", &PostBattleXPMenu::DefeatBossLocator);
    type.OptionalField("DefeatAdvice", &PostBattleXPMenu::DefeatAdvice);
}

// Goes by BossTag alone and does not look at the outcome. Without a tag there is nothing to load
// and the routine ends at once. Otherwise it polls once a frame until the bucket registered under
// this menu has finished loading, so that SetupBoss() can ask for the actor without waiting.
Routine PostBattleXPMenu::OnPrepare(MenuContext, Callback)
{
    const std::string bossTag = ContextAs<PveContextData>()->BossTag;
    if (bossTag.empty())
        co_return;
    const ActorData& boss = Database::Instance().GetItem<ActorsDatabaseItem>().GetActor(bossTag);
    LoadActorContext look;
    look.Add(ElementContextItem(boss.Get<ElementAttributeSet>().originalElement));
    ActorManager::Instance().PrepareAssetsForActor(this, bossTag, ActorFilterType::UI, look);
    while (AssetsRegistrar::IsBucketLoading(this))
        co_await NextFrame();
}

void PostBattleXPMenu::Show(const MenuContext&)
{
    const auto context = ContextAs<PveContextData>();
    // The boss takes the evil mentor's place, so a loss shows exactly one of them: the boss if
    // there is a tag, the mentor if the tag is empty. A victory shows neither.
    const bool showBoss = context->WasLoss() && !context->BossTag.empty();
    PivotPoint::SetUseBattleRotations(false);
    VictoryObject->SetActive(context->WasVictory);
    PlayerIsALoserObject->SetActive(context->WasLoss());
    Squad->Show(context->HeroXpBeforeRewards);
    EvilMentorAnimator->GetObject().SetActive(context->WasLoss() && !showBoss);
    // Stronger heroes are no answer to a battle that the player gave up.
    if (DefeatAdvice)
        DefeatAdvice->SetKey(context->CompletedArenaData->stateData.userSurrendered ? "POST_BATTLE_SURRENDER_ADVICE"
                                                                                    : "POST_BATTLE_ADVICE");
    DefeatBossLocator->GetObject().SetActive(showBoss);
    if (showBoss)
        SetupBoss(context->BossTag);
    // The check for an empty list keeps the index valid. The pick relies on Range() leaving out
    // its upper bound: with three clips it must give 0, 1 or 2.
    if (context->WasVictory && !MentorVictoryAnimation.empty())
        MentorAnimator->Play(MentorVictoryAnimation[size_t(Random::Range(0, int(MentorVictoryAnimation.size())))]);
}

void PostBattleXPMenu::SetupBoss(const std::string& bossTag)
{
    // The actor is placed under the locator, its local transform is reset so that it sits exactly
    // there, and its whole hierarchy takes the locator's layer.
    const ActorConfiguration place(DefeatBossLocator->Position(), {}, DefeatBossLocator);
    displayedActor = ActorManager::Instance().GetNewActor(bossTag, ActorCategory::Villain, place, ActorFilterType::UI);
    displayedActor->GetTransform().ResetLocal();
    displayedActor->GetObject().SetLayerRecursively(DefeatBossLocator->GetObject().Layer());
}

MenuContext PostBattleXPMenu::Hide()
{
    MentorAnimator->Shutdown();
    EvilMentorAnimator->Shutdown();
    // The controller's exit discards all actors and can come before this screen is hidden, as when
    // the player chooses to play again. Hence the question whether the boss is still registered.
    // Clearing the handle first makes a second Hide() pass over it.
    if (const auto boss = std::exchange(displayedActor, nullptr); boss && ActorManager::Instance().IsRegistered(boss))
        ActorManager::Instance().DiscardActor(boss);
    return MenuBase::Hide();
}

void PostBattleXPMenu::OnNavigationBack()
{
    PostBattleController::Continue(*this);
}

} // namespace glimmets
