/*
 * Fills a popup that describes one actor from its database record rather than from a live actor on
 * the field. Show reads the context left by whoever opened the menu, finds the record once, and
 * passes both to helpers that each fill their own group of widgets. What belongs to the shown
 * instance, such as element, level and stars, comes from the context, while role, type and listed
 * weaknesses come from the record. Trait carries the shared rule for hiding an icon or a whole
 * entry.
 */
#include "game/battle/hud/cards/EnemyInfoPopup.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ElementDatabaseItem.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/actors/units/WeakAgainstDataComponent.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/widgets/UIStarRating.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/displays/ActorPortrait.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(EnemyInfoPopup, MenuBase, "UI/Cards/EnemyInfoPopup");

namespace
{

// Names the bare bool that the role and type icon lookups take, so those four calls agree on one
// variant. The element icons have no such argument.
constexpr bool large = true;

// The context's category counts only when useCategory is set. Its default of Villain therefore
// does not restrict a plain lookup by tag.
const ActorData& FindActor(const EnemyInfoPopup::Context& context)
{
    const auto& actors = Database::Instance().GetItem<ActorsDatabaseItem>();
    if (!context.useCategory)
        return actors.GetActor(context.actorTag);
    return Require(actors.FindActor(context.category, context.actorTag), "actor of that category");
}

} // namespace

void EnemyInfoPopup::Trait::Describe(Type<Trait>& type)
{
    type.Field("label", &Trait::label);
    type.Field("icon", &Trait::icon);
}

// Both active states are written on every call, so an entry hidden earlier comes back with the
// next non-empty text. For example, ("Unknown", {}) leaves the text without an icon, while ({},
// {}) hides both.
void EnemyInfoPopup::Trait::Show(const std::string& text, const std::string& sprite) const
{
    label->SetText(text);
    // The label's parent is switched, not the label, so whatever else sits under that parent
    // disappears with it.
    label->GetObject().Parent()->SetActive(!text.empty());
    icon->SetSpriteName(sprite);
    icon->GetObject().SetActive(!sprite.empty());
}

void EnemyInfoPopup::Trait::ShowElement(const std::string& element) const
{
    Show(UIUtils::GetElementLocalizedText(element), UIUtils::GetElementIconSpriteName(element));
}

// The registered names are separate from the member names: "Name" is bound to nameLabel and
// "Stars" to stars. Renaming a member leaves its string as it is.
void EnemyInfoPopup::Describe(Type<EnemyInfoPopup>& type)
{
    type.Field("ColorCollection", &EnemyInfoPopup::colorCollection);
    type.Field("ActorPortrait", &EnemyInfoPopup::actorPortrait);
    type.Field("Name", &EnemyInfoPopup::nameLabel);
    type.Field("Description", &EnemyInfoPopup::description);
    type.Field("Level", &EnemyInfoPopup::levelLabel);
    type.Field("Stars", &EnemyInfoPopup::stars);
    type.Field("Element", &EnemyInfoPopup::element);
    type.Field("Job", &EnemyInfoPopup::job);
    type.Field("Type", &EnemyInfoPopup::type);
    type.Field("WeakVsElement", &EnemyInfoPopup::weakVsElement);
    type.Field("WeakVsJob", &EnemyInfoPopup::weakVsJob);
    type.Field("WeakVsType", &EnemyInfoPopup::weakVsType);
    type.Method("OnExitPressed", &EnemyInfoPopup::OnExitPressed);
}

void EnemyInfoPopup::Show(const MenuContext&)
{
    const auto context = ContextAs<Context>();
    const ActorData& actor = FindActor(*context);
    ShowPortrait(actor, *context);
    ShowStanding(actor, *context);
    // The element is taken from the context and not from the record, here and for the villain
    // portrait, the element trait and the weakness, so these agree with each other.
    colorCollection->ShowColorType(context->element);
    nameLabel->SetText(ActorUtils::GetLocalizedName(actor.Tag()));
    description->SetText(ActorUtils::GetLocalizedLongDescription(actor.Tag()));
    element.ShowElement(context->element);
    ShowTraits(actor);
    ShowWeaknesses(actor, context->element);
}

// The hero test comes first, so isBoss has no effect on a hero. Of the three portraits, only the
// villain's depends on the context's element, and only the hero's on evoLevel.
void EnemyInfoPopup::ShowPortrait(const ActorData& actor, const Context& context) const
{
    if (actor.Category() == ActorCategory::Hero)
        actorPortrait->ShowHero(actor, context.evoLevel);
    else if (context.isBoss)
        actorPortrait->ShowBoss(actor.Tag());
    else
        actorPortrait->ShowVillain(actor.Tag(), context.element);
}

void EnemyInfoPopup::ShowStanding(const ActorData& actor, const Context& context) const
{
    const bool hero = actor.Category() == ActorCategory::Hero;
    levelLabel->GetObject().Parent()->SetActive(hero);
    if (!hero)
        return;
    // The context counts levels from zero: a level of 0 is shown as 1, and 9 as 10.
    levelLabel->SetText(LocalizeUtils::GetString("ENEMY_INFO_LEVEL", context.level + 1));
    stars->BuildStarList();
    stars->SetStarRating(context.starRating);
}

// Role and type are tested separately, so one can be missing while the other is shown. A missing
// one keeps its entry, with a text and no icon, unlike a missing weakness, whose entry is hidden.
void EnemyInfoPopup::ShowTraits(const ActorData& actor) const
{
    const auto& glimmet = actor.Get<GlimmetAttributeSet>();
    if (glimmet.role.empty())
        job.Show("Unknown", {});
    else
        job.Show(UIUtils::GetRoleLocalizedText(glimmet.role), UIUtils::GetRoleIconSpriteName(glimmet.role, large));
    if (glimmet.type.empty())
        type.Show("Unknown", {});
    else
        type.Show(UIUtils::GetTypeLocalizedText(glimmet.type), UIUtils::GetTypeIconSpriteName(glimmet.type, large));
}

void EnemyInfoPopup::ShowWeaknesses(const ActorData& actor, const std::string& ownElement) const
{
    const auto& elements = Database::Instance().GetItem<ElementDatabaseItem>();
    weakVsElement.ShowElement(
        elements.GetElementThisIsStrongestAgainst(Require(elements.GetElement(ownElement), "element")).Name());

    // Both entries are hidden first and filled only if there is something to say. An actor without
    // the weakness attributes, or with an empty list, thus shows neither. Of a longer list only
    // the front entry appears.
    weakVsJob.Show({}, {});
    weakVsType.Show({}, {});
    const auto* weakness = actor.TryGet<WeakAgainstAttributeSet>();
    if (weakness && !weakness->roles.empty())
        weakVsJob.Show(UIUtils::GetRoleWeaknessLocalizedText(weakness->roles.front()),
                       UIUtils::GetRoleIconSpriteName(weakness->roles.front(), large));
    if (weakness && !weakness->classes.empty())
        weakVsType.Show(UIUtils::GetTypeWeaknessLocalizedText(weakness->classes.front()),
                        UIUtils::GetTypeIconSpriteName(weakness->classes.front(), large));
}

void EnemyInfoPopup::OnExitPressed()
{
    MenuManager::Instance().Close(*this);
}

} // namespace glimmets
