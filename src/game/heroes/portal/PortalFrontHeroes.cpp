/*
 * Stages the squad in two steps. ShowSquad places the pedestals one after another and requests the
 * heroes' assets; Update then watches the bucket and spawns the heroes once it is idle.
 * `waitingForAssetsToShowHeroes` links the two, and this component is the bucket for both
 * pedestals and heroes.
 */
#include "game/heroes/portal/PortalFrontHeroes.h"

#include "engine/render/Lighting.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/creation/ActorManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/SquadManager.h"
#include "game/heroes/widgets/UIGlimmet.h"
#include "game/net/boot/Game.h"

namespace glimmets
{

REGISTER_TYPE(PortalFrontHeroes, Component);

void PortalFrontHeroes::FrontStageHero::Describe(Type<FrontStageHero>& type)
{
    type.Field("baseLocator", &FrontStageHero::baseLocator);
    type.Field("glimmetHandler", &FrontStageHero::glimmetHandler);
}

void PortalFrontHeroes::Describe(Type<PortalFrontHeroes>& type)
{
    type.Field("ambientColor", &PortalFrontHeroes::ambientColor);
    type.Field("frontHeroes", &PortalFrontHeroes::frontHeroes);
}

// The result is never longer than `frontHeroes`, so its indices are valid slots. Unknown heroes go
// before the cut: with two slots, a known, an unknown and a known hero leave both known ones.
std::vector<std::string> PortalFrontHeroes::SquadTags() const
{
    std::vector<std::string> tags = SquadManager::Instance().GetSquad(ESquadIndex::SizeThree)->GetHeroes();
    std::erase_if(tags, std::not_fn(HeroLookup::Exists));
    tags.resize(std::min(tags.size(), frontHeroes.size()));
    return tags;
}

Routine PortalFrontHeroes::ShowSquad()
{
    // Must come before the loading below, since it unloads the same bucket.
    HideSquad();
    // Fills the squad before SquadTags reads it.
    SquadManager::Instance().TryAutoFillRecommendedSquad(ESquadIndex::SizeThree);
    const std::vector<std::string> tags = SquadTags();
    for (size_t i = 0; i < tags.size(); ++i)
    {
        const std::string& tag = tags[i];
        FrontStageHero& slot = frontHeroes[i];
        co_await slot.base.Spawn(this, slot.baseLocator, HeroLookup::Rarity(tag),
                                 HeroLookup::BaseElement(HeroLookup::Definition(tag)));
        // A restart drops the player some frames before the screens.
        if (!Game::user())
            co_return;
        ActorManager::Instance().PrepareAssetsForActor(this, tag, ActorFilterType::UI,
                                                       ActorUtils::GenerateHeroLoadingContext(tag));
    }
    // Raised after the last request. Any earlier, Update could find the bucket idle between two
    // heroes and spawn them too soon.
    waitingForAssetsToShowHeroes = true;
    Lighting::SetAmbient(ambientColor);
}

void PortalFrontHeroes::Update()
{
    if (!waitingForAssetsToShowHeroes || !Game::user() || AssetsRegistrar::IsBucketLoading(this))
        return;
    // Lowered first, so that the heroes are spawned once for each ShowSquad.
    waitingForAssetsToShowHeroes = false;
    SpawnHeroes();
}

void PortalFrontHeroes::SpawnHeroes()
{
    for (size_t i = 0; const std::string& tag : SquadTags())
    {
        UIGlimmet& holder = *frontHeroes[i++].glimmetHandler;
        holder.SetActor(tag);
        holder.Show(EGlimmetRevealType::REVEAL, true);
    }
}

void PortalFrontHeroes::HideSquad()
{
    for (FrontStageHero& slot : frontHeroes)
    {
        slot.glimmetHandler->Hide();
        slot.base.Clear();
    }
    // Without this, Update would spawn the heroes of a squad that has since been hidden.
    waitingForAssetsToShowHeroes = false;
    AssetsRegistrar::UnloadBucket(this);
}

} // namespace glimmets
