// The first screen after a mission: victory or defeat, over the squad and the experience that it has gained.
#pragma once

#include "game/ui/menus/MenuBase.h"

namespace engine
{
class AnimationClip;
class Label;
} // namespace engine

namespace glimmets
{

class Actor;
class MentorUIAnimator;
class PostBattleXPSquad;

class PostBattleXPMenu : public MenuBase
{
public:
    static void Describe(Type<PostBattleXPMenu>& type);

    Routine OnPrepare(MenuContext context, Callback doAbort) override;
    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    void OnNavigationBack() override;
    float GetSecondsUntilTokenClean() const override { return -1; }

private:
    void SetupBoss(const std::string& bossTag);

    Handle<PostBattleXPSquad> Squad;
    Handle<SceneObject> VictoryObject, PlayerIsALoserObject;
    Handle<MentorUIAnimator> MentorAnimator, EvilMentorAnimator;
    /// One is picked at random.
    std::vector<Handle<AnimationClip>> MentorVictoryAnimation;
    Handle<Transform> DefeatBossLocator;
    Handle<Label> DefeatAdvice;
    Handle<Actor> displayedActor;
};

} // namespace glimmets
