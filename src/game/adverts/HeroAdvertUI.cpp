/*
 * Presents a hero on an advert and leads on to the hero's summoning or to a trial battle. Show
 * takes the hero's id from the advert's context, waits for the assets, shows the base advert and
 * then times the lightning and the hero's entrance. The id is shared with the derived classes,
 * which build their texts and their follow-up from it. Both follow-ups go through Leave, which
 * gives the actor back before the advert menu is removed.
 */
#include "game/adverts/HeroAdvertUI.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/core/Actor.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/creation/UnitConfigurations.h"
#include "game/adverts/AdvertMenu.h"
#include "game/battle/BattleManager.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/animation/AnimClipPlayer.h"
#include "game/fx/animation/AnimationDataComponent.h"
#include "game/fx/animation/AnimationStateMachine.h"
#include "game/heroes/SquadManager.h"
#include "game/heroes/summon/SummonNewHero.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{

// Cut from the front of the item by its length alone: "HERO.abc" gives the id "abc". Items passed
// to Show must therefore begin with it.
constexpr std::string_view HeroItemPrefix = "HERO.";
constexpr const char* TrialTile = "TEMP_AssDojo";

} // namespace

REGISTER_TYPE(HeroAdvertUI, AdvertUIBase);
REGISTER_TYPE(HeroDetailAdvertUI, HeroAdvertUI);
REGISTER_TYPE(HeroDojoAdvertUI, HeroAdvertUI);

void HeroAdvertUI::Describe(Type<HeroAdvertUI>& type)
{
    type.Field("lightningTemplate", &HeroAdvertUI::lightningTemplate);
    type.Field("locator", &HeroAdvertUI::locator);
    type.Field("colorWidgets", &HeroAdvertUI::colorWidgets);
    type.Field("startEffectsWait", &HeroAdvertUI::startEffectsWait);
    type.Field("spawnHeroWait", &HeroAdvertUI::spawnHeroWait);
    type.Field("heroPosition", &HeroAdvertUI::heroPosition);
    type.Field("heroRotation", &HeroAdvertUI::heroRotation);
    type.Field("heroScale", &HeroAdvertUI::heroScale);
    type.Field("heroSpawnAnim", &HeroAdvertUI::heroSpawnAnim);
}

Routine HeroAdvertUI::Show(AdvertUIContext context)
{
    // Set before anything else, since the loading below and the titles of the derived classes
    // depend on it. An advert without virtual items throws here.
    heroId = context.virtualItems.at(0).substr(HeroItemPrefix.size());
    const Handle<Component> bucket = PublicAssetsBucket::Find(*this);
    ActorManager::Instance().PrepareAssetsForActor(bucket, heroId, ActorFilterType::UI,
                                                   ActorUtils::GenerateHeroLoadingContext(heroId));
    // The base advert and the spawn wait for the whole bucket, so that the hero's assets are there
    // when SpawnHero asks for the actor.
    co_await Until([bucket] { return !AssetsRegistrar::IsBucketLoading(bucket); });
    co_await AdvertUIBase::Show(context);
    colorWidgets->ShowColorType(ActorUtils::GetHeroElement(heroId));
    co_await Seconds(startEffectsWait);
    UIUtils::AddChild(*locator, lightningTemplate);
    // Counted from the lightning, not from the start: with the default waits the flash comes after
    // 0.5 seconds and the hero 0.32 later, at 0.82.
    co_await Seconds(spawnHeroWait);
    SpawnHero();
}

void HeroAdvertUI::SpawnHero()
{
    actor = ActorManager::Instance().GetNewActor(heroId, ActorCategory::Hero, PlayerHeroActorConfiguration(),
                                                 ActorFilterType::UI);
    // Applied to the whole hierarchy, so that no part of the actor stays on a layer other than the
    // locator's.
    actor->GetObject().SetLayerRecursively(locator->GetObject().Layer());
    Transform& placement = actor->GetTransform();
    // Parented first, because the position, rotation and scale that follow are relative to the
    // locator.
    placement.SetParent(locator, Keep::Local);
    placement.SetLocalPosition(heroPosition);
    placement.SetLocalRotation(Quaternion::Euler(heroRotation));
    placement.SetLocalScale(heroScale);
    actor->Data().Get<AnimationDataComponent>().StateMachine().ClipPlayer().PlayAnimClip(heroSpawnAnim,
                                                                                         AnimClipPlayer::Start::Cut);
}

void HeroAdvertUI::Hide()
{
    // The handle is emptied as the actor is given back, so a second call does nothing. Nor is
    // there anything to discard when the advert is hidden before the hero has spawned.
    if (actor)
        ActorManager::Instance().DiscardActor(std::exchange(actor, nullptr));
}

void HeroAdvertUI::Leave()
{
    Hide();
    MenuManager::Instance().RemoveFirst<AdvertMenu>(false);
}

void HeroDetailAdvertUI::Describe(Type<HeroDetailAdvertUI>& type)
{
    type.Method("ShowHeroDetail", &HeroDetailAdvertUI::ShowHeroDetail);
}

std::string HeroDetailAdvertUI::GetTitleString() const
{
    // These strings are written per hero: the id "abc" looks up "ADVERT_DETAIL_TITLE_abc". The
    // dojo advert uses the hero's general name and description instead.
    return LocalizeUtils::GetString("ADVERT_DETAIL_TITLE_" + heroId);
}

std::string HeroDetailAdvertUI::GetBodyString() const
{
    return LocalizeUtils::GetString("ADVERT_DETAIL_BODY_" + heroId);
}

void HeroDetailAdvertUI::ShowHeroDetail()
{
    // The advert goes first, so that RemoveFirst runs before the summoning menu is pushed onto the
    // stack.
    Leave();
    MenuManager::Instance().Push<SummonNewHero>(std::make_shared<SummonNewHero::Context>(heroId, true),
                                                MenuManager::Options::None);
}

void HeroDojoAdvertUI::Describe(Type<HeroDojoAdvertUI>& type)
{
    type.Method("ShowBattle", &HeroDojoAdvertUI::ShowBattle);
}

std::string HeroDojoAdvertUI::GetTitleString() const
{
    return ActorUtils::GetLocalizedName(heroId);
}

std::string HeroDojoAdvertUI::GetBodyString() const
{
    return ActorUtils::GetLocalizedMediumDescription(heroId);
}

void HeroDojoAdvertUI::ShowBattle()
{
    SquadManager& squads = SquadManager::Instance();
    // Emptied first, so that the hero goes into the trial without leftovers from an earlier squad.
    // The tutorial squad is borrowed for this and stays the current one afterwards.
    squads.CleanSquad(ESquadIndex::Tutorial);
    squads.GetSquad(ESquadIndex::Tutorial)->AssignHeroSlot(heroId, 0);
    squads.SetCurrentSquadID(ESquadIndex::Tutorial);
    Leave();
    BattleManager::PlayBattle(BattleManager::Data()->GetTile(TrialTile));
}

} // namespace glimmets
