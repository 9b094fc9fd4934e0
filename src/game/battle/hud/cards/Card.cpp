/*
 * Fills the tile from a CardData and keeps a copy, so that a later tap knows whom to describe. A
 * tap on one of the player's heroes opens the hero's detail menu, while villains and rival heroes
 * go to the enemy popup. Actors of other categories do not respond.
 */
#include "game/battle/hud/cards/Card.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/battle/hud/cards/EnemyInfoPopup.h"
#include "game/data/actors/ActorData.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/widgets/UIStarRating.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/displays/ActorPortrait.h"
#include "game/ui/hints/ActionableBadge.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(Card, Component);

void Card::Describe(Type<Card>& type)
{
    type.Field("LevelLabel", &Card::levelLabel);
    type.Field("NameLabel", &Card::nameLabel);
    type.Field("ActorPortrait", &Card::actorPortrait);
    type.Field("ColorCollection", &Card::colorCollection);
    type.OptionalField("StarRating", &Card::starRating);
    type.Field("RoleIcon", &Card::roleIcon);
    type.OptionalField("actionableBadge", &Card::actionableBadge);
    type.Method("OnShowInfoPopup", &Card::OnShowInfoPopup);
}

void Card::Show(const CardData& data, bool inputAllowed)
{
    // The copy must be stored before ShowPortrait, which reads it and not the argument.
    cardData = data;
    allowInput = inputAllowed;
    ShowPortrait();
    if (starRating)
    {
        starRating->BuildStarList();
        // Only heroes show stars; cards built from a villain or boss placement keep a rating of 0.
        starRating->GetObject().SetActive(data.Definition().Category() == ActorCategory::Hero);
        starRating->SetStarRating(data.starRating);
    }
    nameLabel->SetText(ActorUtils::GetLocalizedName(data.tag));
    // Levels are stored from 0, so a stored 9 is shown as 10.
    levelLabel->SetText(Format(LocalizeUtils::Locale(), "{0:N0}", data.level + 1));
    roleIcon->SetSpriteName(UIUtils::GetRoleIconSpriteName(data.Definition().Get<GlimmetAttributeSet>().role));
    colorCollection->ShowColorType(data.ElementString());
    // Hints concern the player's own heroes, and only on cards that can be tapped. For the rest
    // the badge is given an empty path.
    const bool showsHints = inputAllowed && !data.asPvPEnemy && data.Definition().Category() == ActorCategory::Hero;
    if (actionableBadge)
        actionableBadge->SetNodeToListen(showsHints ? ActionableModuleHeroes::GetHeroPath(data.tag) : "");
}

void Card::OnShowInfoPopup()
{
    // There is no data until the first Show, so an earlier tap does nothing.
    if (!allowInput || !cardData)
        return;
    const ActorCategory category = cardData->Definition().Category();
    // A rival's hero is described as the rival has it: the player's own record of that hero is not the rival's.
    if (category == ActorCategory::Hero && !cardData->asPvPEnemy)
        return HeroDetailMenu::Open(cardData->tag);
    // The player's own heroes have already returned above, so a hero that gets past this point
    // belongs to a rival.
    if (category != ActorCategory::Villain && category != ActorCategory::Hero)
        return;
    const auto context = std::make_shared<EnemyInfoPopup::Context>();
    context->actorTag = cardData->tag;
    context->element = cardData->ElementString();
    context->level = cardData->level;
    context->isBoss = cardData->isBoss;
    // A villain leaves these fields at the popup's defaults. A rival's hero brings its own stars
    // and evolution level, with 0 where the level is not set.
    if (category == ActorCategory::Hero)
    {
        context->useCategory = true;
        context->category = category;
        context->starRating = cardData->starRating;
        context->evoLevel = cardData->evoLevel.value_or(0);
    }
    MenuManager::Instance().Push<EnemyInfoPopup>(context);
}

void Card::ShowPortrait() const
{
    const CardData& data = *cardData;
    // A hero's own evoLevel comes first, and without one the player's record is read, so that hero
    // must have a record. Being a boss is tested only for actors that are not heroes.
    if (data.Definition().Category() == ActorCategory::Hero)
        actorPortrait->ShowHero(data.Definition(),
                                data.evoLevel ? *data.evoLevel
                                              : GlimmetManager::Instance().GetGlimmetLevelData(data.tag)->EvoLevel());
    else if (data.isBoss)
        actorPortrait->ShowBoss(data.tag);
    else
        actorPortrait->ShowVillain(data.tag, data.ElementString());
}

} // namespace glimmets
