/*
 * Feeds the hero grid with card data and acts on taps. The sorted lists are made on the first read
 * and kept in `sorters`, one for each sort mode, all from one snapshot; the cell count and the
 * cell data both come from there. Enabling the list or a hero's level change drops them, and the
 * next read builds them anew. Changing the mode merely picks another of the kept lists and reloads
 * the grid.
 */
#include "game/heroes/list/UIHeroSelect.h"

#include "engine/io/Preferences.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/ActorUtils.h"
#include "game/data/actors/ActorData.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/summon/SummonNewHero.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{
constexpr const char* sortPreference = "HeroSortType";

// Asks for current ownership and shards at each call, unlike `isSummonable`, which is fixed when
// the list is built.
bool CanBeSummoned(const std::string& heroTag)
{
    return !GlimmetManager::Instance().ContainsGlimmet(heroTag) && UIHeroSelect::IsUpgradableToStar(heroTag, 1);
}
} // namespace

REGISTER_TYPE(UIHeroSelect, Component);

void UIHeroSelect::Describe(Type<UIHeroSelect>& type)
{
    type.Field("cellPrefab", &UIHeroSelect::cellPrefab);
    type.Field("heroScroller", &UIHeroSelect::heroScroller);
    type.Field("heroMultiGrid", &UIHeroSelect::heroMultiGrid);
    type.Field("squadMode", &UIHeroSelect::squadMode);
    type.Field("isCollection", &UIHeroSelect::isCollection);
    type.Field("topMargin", &UIHeroSelect::topMargin);
    type.Field("shadowMargin", &UIHeroSelect::shadowMargin);
    type.OptionalField("sortLabel", &UIHeroSelect::sortLabel);
    type.Method("CycleSortMode", &UIHeroSelect::CycleSortMode);
}

bool UIHeroSelect::IsUpgradableToStar(const std::string& actorTag, int aimedStar)
{
    // An exact match is enough: 10 shards owned of 10 needed passes.
    return HeroLookup::ShardsOwned(actorTag) >= HeroLookup::ShardsNeeded(actorTag, aimedStar);
}

bool UIHeroSelect::AreAnyHeroesAvailableForSummon()
{
    return std::ranges::any_of(ActorUtils::GetAllHeroTagsWithActiveDevStatus(), CanBeSummoned);
}

void UIHeroSelect::Awake()
{
    // A saved name that is no longer a sort mode falls back to DefaultSort.
    currentSort = TryParseEnum<ESort>(Preferences::GetString(sortPreference)).value_or(DefaultSort);
    LayOutScrollArea();
    if (Game::user())
        Game::user()->OnHeroLevelChange += {this, &UIHeroSelect::DropSorters};
}

void UIHeroSelect::OnEnable()
{
    // The lists hold ownership as it was when they were built, so they are dropped before the
    // reload, which would otherwise show heroes gained since as not owned.
    DropSorters();
    if (GlimmetManager::Instance().GetGlimmetCount() > 0)
        Refresh();
}

void UIHeroSelect::Start()
{
    heroScroller->ResetPosition();
}

void UIHeroSelect::OnDestroy()
{
    // Takes back the subscription made in Awake, so that the user does not call a destroyed list.
    if (Game::user())
        Game::user()->OnHeroLevelChange -= {this, &UIHeroSelect::DropSorters};
}

// The clip's centre is worked out in whole units from the point `topMargin` below the top of the screen, so on a
// screen whose height less `topMargin` is odd the list stands half a unit higher than its margins alone would put it.
void UIHeroSelect::LayOutScrollArea()
{
    Widget& area = *GetComponent<Widget>();
    area.anchor = Anchor::Fill;
    // These margins stand as they are when no InterfaceRoot is found.
    area.margin.top = float(topMargin - shadowMargin);
    area.margin.bottom = float(shadowMargin);
    const Handle<InterfaceRoot> root = GetComponentInParent<InterfaceRoot>();
    if (!root)
        return;
    // With the default margins and a root 1280 high, height is 1054 and center 54 - 527 = -473, so
    // the top margin is 226 + 473 - 527 = 172 and the bottom one 54. At 1281 they become 171.5 and
    // 54.5.
    const int height = int(root->Size().y) - topMargin;
    const int center = shadowMargin - height / 2;
    area.margin.top = float(topMargin - center) - float(height) / 2;
    area.margin.bottom = float(topMargin) - area.margin.top;
}

std::vector<std::string> UIHeroSelect::GetHeroList() const
{
    if (isCollection)
        return ActorUtils::GetAllHeroTagsWithActiveDevStatus();
    std::vector<std::string> owned = GlimmetManager::Instance().GetOwnedHeroTags();
    // BuildList takes a definition for each tag, so owned heroes without one are left out here.
    std::erase_if(owned, std::not_fn(HeroLookup::Exists));
    return owned;
}

const std::vector<SortableHero>& UIHeroSelect::SortedHeroes() const
{
    if (!sorters)
    {
        // Each task captures its own copy of the records, so it does not depend on this local. The
        // profiles inside are shared pointers and remain common to all the copies.
        const std::vector<SortableHero> heroes = SortableHero::BuildList(GetHeroList());
        sorters.emplace();
        for (const ESort mode : EnumValues<ESort>())
            sorters->Add(mode, {this, [mode, heroes] { return FullListSort(mode, heroes); }},
                         BackgroundTaskManager::Task::EPriority::Low);
    }
    // The reference must not be kept past DropSorters, which destroys the lists.
    return (*sorters)[currentSort].Heroes();
}

std::any UIHeroSelect::GetDataForIndex(int index) const
{
    // An index out of range throws; a negative one turns into a huge size_t and throws too.
    const SortableHero& hero = SortedHeroes().at(size_t(index));
    const std::string& tag = hero.actorData->Tag();
    // The callback holds a copy of the tag, so a tap still works after the sorters are dropped.
    // The squad mark is settled here, which is why MarkSquad has to reload the grid.
    return HeroButtonData{hero, {this, [this, tag] { OnCardTapped(tag); }}, std::ranges::count(squadHeroes, tag) > 0};
}

void UIHeroSelect::OnCardTapped(const std::string& heroTag) const
{
    // Summoning comes before squad mode: a hero that can be summoned opens the summon menu even
    // while a squad is being chosen, and is not reported as selected.
    if (CanBeSummoned(heroTag))
        return MenuManager::Instance().Push<SummonNewHero>(std::make_shared<SummonNewHero::Context>(heroTag, false));
    if (squadMode)
        return OnSquadHeroSelected(heroTag);
    HeroDetailMenu::Open(heroTag);
    EventManager::NotifyEvent("Tutorial.ClickGummy");
}

void UIHeroSelect::CycleSortMode()
{
    // Wraps round after the last mode: JOB is 6, and (6 + 1) % 7 is 0, LEVEL.
    currentSort = ESort((int(currentSort) + 1) % int(ESort::COUNT));
    Preferences::SetString(sortPreference, EnumName(currentSort));
    Refresh();
    heroScroller->ResetPosition();
}

void UIHeroSelect::MarkSquad(std::vector<std::string> heroTags)
{
    // The comparison heeds order, so the same heroes in another order count as a change and reload
    // the grid.
    if (heroTags == squadHeroes)
        return;
    squadHeroes = std::move(heroTags);
    Refresh();
}

void UIHeroSelect::Refresh()
{
    if (sortLabel)
        sortLabel->SetText(LocalizeUtils::GetString("HEROES_SORT_" + EnumName(currentSort)));
    heroMultiGrid->ReloadData();
}

} // namespace glimmets
