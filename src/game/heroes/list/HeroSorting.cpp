/*
 * Turns hero tags into sortable records and orders them by a chain of three-way comparisons.
 * BuildList reads definition, profile, name and ownership into one record for each tag. The
 * FullListSort constructor then puts together the chain for its mode and sorts the records it was
 * given by Compare, which runs the chain until a pass tells the two heroes apart. A pass answers
 * "less" when its first hero belongs nearer the top.
 */
#include "game/heroes/list/HeroSorting.h"

#include "engine/core/Culture.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/data/actors/ActorData.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/list/UIHeroSelect.h"

namespace glimmets
{

namespace
{
using Hero = const SortableHero&;
using Order = std::weak_ordering;

template <auto Value>
Order HigherFirst(Hero x, Hero y)
{
    // The operands are swapped so that the greater value sorts first: for levels 12 and 30 this
    // gives 30 <=> 12, "greater", and x goes below y. Both profiles are dereferenced, so neither
    // may be null.
    return std::invoke(Value, *y.profileData) <=> std::invoke(Value, *x.profileData);
}

template <auto Text>
Order ByTrait(Hero x, Hero y)
{
    return Collate(x.actorData->Get<GlimmetAttributeSet>().*Text, y.actorData->Get<GlimmetAttributeSet>().*Text) <=> 0;
}

Order BySummonable(Hero x, Hero y)
{
    // False orders before true, hence the swap, which brings the summonable hero to the front.
    return y.isSummonable <=> x.isSummonable;
}

Order ByIsOwned(Hero x, Hero y)
{
    return y.isOwned <=> x.isOwned;
}

Order ByElement(Hero x, Hero y)
{
    return Collate(HeroLookup::BaseElement(*x.actorData), HeroLookup::BaseElement(*y.actorData)) <=> 0;
}

Order Alphabetical(Hero x, Hero y)
{
    return Collate(x.localizedName, y.localizedName) <=> 0;
}

constexpr auto ByLevel = HigherFirst<&GlimmetLevelProfileData::DisplayLevel>;
constexpr auto ByXP = HigherFirst<&GlimmetLevelProfileData::Xp>;
constexpr auto ByStarRating = HigherFirst<&GlimmetLevelProfileData::StarRating>;
constexpr auto ByEvolution = HigherFirst<&GlimmetLevelProfileData::EvoLevel>;
constexpr auto ByRole = ByTrait<&GlimmetAttributeSet::role>;
constexpr auto ByType = ByTrait<&GlimmetAttributeSet::type>;
} // namespace

std::vector<SortableHero> SortableHero::BuildList(const std::vector<std::string>& heroTags)
{
    const GlimmetManager& glimmets = GlimmetManager::Instance();
    const std::vector<std::string> owned = glimmets.GetOwnedHeroTags();
    std::vector<SortableHero> list;
    for (const std::string& tag : heroTags)
    {
        SortableHero& hero = list.emplace_back();
        hero.actorData = &HeroLookup::Definition(tag);
        hero.profileData = glimmets.GetGlimmetLevelData(tag);
        hero.localizedName = ActorUtils::GetLocalizedName(tag);
        hero.isOwned = std::ranges::count(owned, tag) > 0;
        // The shard counts are looked up last, and just for heroes not owned whose profile has at
        // most one star.
        hero.isSummonable =
            !hero.isOwned && hero.profileData->StarRating() <= 1 && UIHeroSelect::IsUpgradableToStar(tag, 1);
    }
    return list;
}

FullListSort::FullListSort(ESort mode, std::vector<SortableHero> unsorted)
    : heroes(std::move(unsorted)), sortPasses{BySummonable, ByIsOwned}
{
    std::ranges::copy(GetSortPasses(mode), std::back_inserter(sortPasses));
    sortPasses.push_back(Alphabetical);
    // The sort is not stable, so heroes that tie on every pass, the name included, may come out in
    // either order.
    std::ranges::sort(heroes, [this](Hero x, Hero y) { return Compare(x, y) < 0; });
}

std::vector<FullListSort::SortPass> FullListSort::GetSortPasses(ESort mode)
{
    switch (mode)
    {
    case ESort::LEVEL:
        return {ByLevel, ByXP, ByStarRating, ByElement};
    case ESort::STAR_RATING:
        return {ByStarRating, ByLevel, ByXP, ByElement};
    case ESort::ELEMENT:
        return {ByElement, ByLevel, ByXP, ByStarRating};
    case ESort::EVOLVE_STATUS:
        return {ByEvolution, ByLevel, ByXP, ByStarRating, ByElement};
    case ESort::TYPE:
        return {ByType, ByLevel, ByXP, ByStarRating, ByElement};
    case ESort::JOB:
        return {ByRole, ByLevel, ByXP, ByStarRating, ByElement};
    default:
        // NAME has no passes of its own: the constructor's summonable, owned and name passes
        // already give that order.
        return {};
    }
}

std::weak_ordering FullListSort::Compare(Hero x, Hero y) const
{
    // By LEVEL, two owned heroes at level 20 with 300 and 500 XP tie until ByXP, which puts the
    // one with 500 first.
    for (const SortPass pass : sortPasses)
        if (const Order order = pass(x, y); order != 0)
            return order;
    return Order::equivalent;
}

} // namespace glimmets
