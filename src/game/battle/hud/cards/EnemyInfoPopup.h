// Describes a villain or boss outside a battle: its element, role and class, and what does well against it.
// It also describes a rival's hero, at the level, stars and evolution that the rival has it, never the player's own.
#pragma once

#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/core/ActorCategories.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class ActorData;
class ActorPortraitBase;
class UIColorWidgetCollection;
class UIStarRating;

class EnemyInfoPopup : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        std::string actorTag;
        std::string element;
        int level = 0;
        bool isBoss = false;
        // Otherwise the tag alone finds the actor.
        bool useCategory = false;
        ActorCategory category = ActorCategory::Villain;
        // A hero is shown with these, as its owner has it; a villain's level stays unshown.
        int starRating = 0;
        int evoLevel = 0;
    };

    static void Describe(Type<EnemyInfoPopup>& type);

    void Show(const MenuContext& menuContext) override;

private:
    // An icon and its name.
    struct Trait
    {
        static void Describe(Type<Trait>& type);

        // An empty sprite name hides the icon, and an empty text the whole trait.
        void Show(const std::string& text, const std::string& sprite) const;
        void ShowElement(const std::string& element) const;

        Handle<Label> label;
        Handle<SpriteWidget> icon;
    };

    void ShowPortrait(const ActorData& actor, const Context& context) const;
    void ShowStanding(const ActorData& actor, const Context& context) const;
    void ShowTraits(const ActorData& actor) const;
    void ShowWeaknesses(const ActorData& actor, const std::string& ownElement) const;
    void OnExitPressed();

    Handle<UIColorWidgetCollection> colorCollection;
    Handle<ActorPortraitBase> actorPortrait;
    Handle<Label> nameLabel;
    Handle<Label> description;
    Handle<Label> levelLabel;
    Handle<UIStarRating> stars;
    Trait element, job, type;
    Trait weakVsElement, weakVsJob, weakVsType;
};

} // namespace glimmets
