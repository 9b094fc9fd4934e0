/*
 * Draws one hero of the collection, either owned with its stars or locked with a meter of shards.
 * AssignHero sets the hero and asks for a redraw; Redraw works out isLocked and isUpgradable,
 * which the rest of the drawing and OnPressed then rely on. A card can be given another hero
 * later, so each redraw sets both sides of every lock-dependent choice. The category beside it is
 * a plain localized heading.
 */
#include "game/heroes/list/HeroListCard.h"

#include "engine/render/Material.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/data/actors/ActorData.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/audio/SoundManager.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/list/UIHeroSelect.h"
#include "game/heroes/widgets/StarRatingDisplay.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/displays/ActorPortrait.h"
#include "game/ui/hints/ActionableBadge.h"

namespace glimmets
{

REGISTER_TYPE(HeroListCard, Component);
REGISTER_TYPE(HeroListCategory, Component);

void HeroListCard::Describe(Type<HeroListCard>& type)
{
    type.Field("cellSize", &HeroListCard::cellSize);
    type.Field("colorizer", &HeroListCard::colorizer);
    type.Field("heroName", &HeroListCard::heroName);
    type.Field("levelNumber", &HeroListCard::levelNumber);
    type.Field("actorPortrait", &HeroListCard::actorPortrait);
    type.Field("roleIcon", &HeroListCard::roleIcon);
    type.Field("typeIcon", &HeroListCard::typeIcon);
    type.Field("lockedGroup", &HeroListCard::lockedGroup);
    type.Field("lockedColorizer", &HeroListCard::lockedColorizer);
    type.Field("disabledShader", &HeroListCard::disabledShader);
    type.Field("shardMeterGroup", &HeroListCard::shardMeterGroup);
    type.Field("shardMeter", &HeroListCard::shardMeter);
    type.Field("shardAmount", &HeroListCard::shardAmount);
    type.Field("starsGroup", &HeroListCard::starsGroup);
    type.Field("starRating", &HeroListCard::starRating);
    type.Field("summonBannerGroup", &HeroListCard::summonBannerGroup);
    type.Field("summonBannerText", &HeroListCard::summonBannerText);
    type.Field("actionableBadge", &HeroListCard::actionableBadge);
    type.OptionalField("squadMark", &HeroListCard::squadMark);
    type.Method("OnPressed", &HeroListCard::OnPressed);
}

std::string HeroListCard::ActorTag() const
{
    return Require(context.sortableHero.actorData, "hero").Tag();
}

void HeroListCard::AssignHero(const ActorData& actorData)
{
    // Only the address is kept, so the hero's data must outlive its use by the card.
    context.sortableHero.actorData = &actorData;
    Invoke("Redraw", 1, {this, &HeroListCard::Redraw});
}

void HeroListCard::OnPressed()
{
    // A locked hero can be pressed once it can be summoned; an owned one always can. The flags are
    // those of the last Redraw.
    if (isLocked && !isUpgradable)
        return;
    SoundManager::Instance().PlayClick();
    OnHeroSelected();
}

void HeroListCard::Redraw()
{
    const std::string tag = ActorTag();
    const ActorData& hero = *context.sortableHero.actorData;
    const auto record = GlimmetManager::Instance().GetGlimmetLevelData(tag);
    isLocked = !GlimmetManager::Instance().ContainsGlimmet(tag);
    // The star the next upgrade would reach: 1 for a locked hero, 4 for one with three stars. At
    // the highest rating the aim lies past MaxStarRating, and the comparison below ends the test
    // before that star is looked up.
    const int aimedStar = isLocked ? 1 : record->StarRating() + 1;
    isUpgradable =
        aimedStar <= GlimmetLevelProfileData::MaxStarRating && UIHeroSelect::IsUpgradableToStar(tag, aimedStar);

    SetName(tag);
    colorizer->ShowColorType(HeroLookup::BaseElement(hero));
    if (isLocked)
        lockedColorizer->ShowColorType(lockedColorID);
    heroName->SetText(ActorUtils::GetLocalizedName(tag));
    levelNumber->SetText(std::to_string(record->DisplayLevel()));
    DrawPortrait(record->EvoLevel());
    roleIcon->SetSpriteName(UIUtils::GetRoleIconSpriteName(hero.Get<GlimmetAttributeSet>().role));
    typeIcon->SetSpriteName(UIUtils::GetTypeIconSpriteName(hero.Get<GlimmetAttributeSet>().type));

    // The lock and the shard meter take turns with the stars, so each redraw sets all three
    // groups, including those to be hidden.
    lockedGroup->SetActive(isLocked);
    shardMeterGroup->SetActive(isLocked);
    starsGroup->SetActive(!isLocked);
    if (isLocked)
        DrawShardMeter();
    else
        starRating->SetRating(record->StarRating(), false, HeroLookup::BaseElement(hero));
    // Narrower than isUpgradable: an owned hero ready for its next star gets no summon banner.
    summonBannerGroup->SetActive(isLocked && isUpgradable);
    summonBannerText->SetText(LocalizeUtils::GetString("HEROES_BANNER_SUMMON"));
    // The mark is an optional field, and not every card prefab has one.
    if (squadMark)
        squadMark->SetActive(context.isInSquad);
    // The path is built from the hero's tag, so the badge has to be pointed anew whenever the card
    // changes heroes.
    actionableBadge->SetNodeToListen(ActionableModuleHeroes::GetHeroPath(tag));
}

void HeroListCard::DrawPortrait(int evoLevel)
{
    actorPortrait->ShowHero(*context.sortableHero.actorData, evoLevel);
    const auto texture = actorPortrait->LumoTexture();
    // The portrait's own material is remembered once, before the disabled one can replace it.
    // Without that, a card that goes from a locked hero to an owned one would have nothing to
    // restore and would keep the disabled look.
    if (!portraitShader)
        portraitShader = texture->GetMaterial();
    texture->SetMaterial(isLocked ? disabledShader : *portraitShader);
}

void HeroListCard::DrawShardMeter()
{
    const int owned = HeroLookup::ShardsOwned(ActorTag());
    // Star 1 is the summon itself, so this is the price of unlocking the hero.
    const int needed = HeroLookup::ShardsNeeded(ActorTag(), 1);
    shardAmount->SetText(Format(LocalizeUtils::Locale(), "{0:N0}/{1:N0}", owned, needed));
    // With 30 of 80 shards the meter stands at 0.375; without the casts, integer division would
    // give 0. A hero that needs none shows a full meter instead of dividing by zero.
    shardMeter->SetFillAmount(needed > 0 ? float(owned) / float(needed) : 1);
}

void HeroListCategory::Describe(Type<HeroListCategory>& type)
{
    // Bound under "name" although the member is nameLabel, so renaming the member must leave this
    // string as it is.
    type.Field("name", &HeroListCategory::nameLabel);
}

void HeroListCategory::Show(const std::string& key)
{
    // Takes a localization key, not the text to show.
    nameLabel->SetText(LocalizeUtils::GetString(key));
}

} // namespace glimmets
