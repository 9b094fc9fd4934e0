// The close-up that announces a triggered ability. It borrows the hero from the arena, poses it before a banner far
// above, and gives it back when its close-up clip has ended.
#pragma once

#include "game/abilities/model/AbilityAttributeSets.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
class SpriteRenderer;
} // namespace engine

namespace glimmets
{

class Actor;
struct ActorEvent;

class GlamourShotMenu : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        Context(Handle<Actor> actor, const TriggeredAbilityAttributeSet& abilityXml, GlamourShotData glamourData)
            : actor(std::move(actor)), abilityXml(abilityXml), glamourData(std::move(glamourData))
        {
        }
        // It stands in the world beside the cameras, not in the interface.
        Handle<Transform> Parent() const override;

        Handle<Actor> actor;
        const TriggeredAbilityAttributeSet& abilityXml;
        GlamourShotData glamourData;
    };

    static constexpr Vector3 stagePosition{0, 10000, 0};

    static void Describe(Type<GlamourShotMenu>& type);

    void Show(const MenuContext& contextData) override;
    MenuContext Hide() override;

private:
    struct Orientations
    {
        Quaternion background;
        Quaternion text;
    };

    void ConfigureMenuContents();
    void BeginActorSequence(const Handle<Actor>& actor);
    static void ReturnActorToArena(const Handle<Actor>& actor);
    void OnAnimationStateExit(const ActorEvent& event);
    // Gives the hero back and closes, once.
    void Finish();

    Handle<Label> topText;
    Handle<Label> topTextShadow;
    Handle<Label> bottomText;
    Handle<Label> bottomTextShadow;
    Handle<SpriteRenderer> topGradient;
    Handle<SpriteRenderer> bottomGradient;
    Handle<Transform> backgroundRoot;
    Handle<Transform> textRoot;
    std::optional<Orientations> authored;
    std::shared_ptr<Context> context;
    bool isBlockingInput = false;
    bool isFinished = false;
};

} // namespace glimmets
