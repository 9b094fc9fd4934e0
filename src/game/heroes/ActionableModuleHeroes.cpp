/*
 * Makes the hero hints and keeps them up to date. The table of kinds gives each hint its path,
 * test, message, priority and the tab it opens; Initialize turns each row into a HeroActionable
 * for each released hero. A hint keeps the answer of its last Refresh, so a change shows only
 * after one. Changes to gummies and evolution materials ask for that here, while whoever changes
 * something else refreshes by the paths handed out below, or through RefreshAll.
 */
#include "game/heroes/ActionableModuleHeroes.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/data/Database.h"
#include "game/data/EngineDatabaseItem.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/detail/upgrades/HeroEvoPanel.h"
#include "game/heroes/list/UIHeroSelect.h"
#include "game/heroes/skills/HeroSkillData.h"
#include "game/heroes/skills/HeroSkillsPanelUtil.h"
#include "game/heroes/summon/SummonNewHero.h"
#include "game/heroes/tables/HeroDevStatusData.h"
#include "game/heroes/tables/HeroEvoUpgradeCostDatabaseItem.h"
#include "game/items/ItemGroup.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/ui/hints/ActionablesManager.h"
#include "game/ui/hints/IActionable.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets::ActionableModuleHeroes
{

namespace
{
using ActionablesConfig::Priority;
using Tab = HeroDetailMenu::PanelType;

std::shared_ptr<GlimmetLevelProfileData> RecordOf(const std::string& tag)
{
    return GlimmetManager::Instance().GetGlimmetLevelData(tag);
}

// Any one gummy of the hero's element that the player holds will do.
bool FeedXP(const std::string& tag)
{
    // At the highest level there is nothing left to feed, whatever gummies are held.
    if (!RecordOf(tag)->CanProgressToNextLevel())
        return false;
    const auto& kinds = Database::Instance().GetItem<GummiesDatabaseItem>().Gummies;
    const std::string element = ActorUtils::GetHeroElement(tag);
    return std::ranges::any_of(GummyManager::Instance().gummies(), [&](const std::string& id) {
        const auto* gummy = kinds.Find(id);
        if (!gummy)
            throw KeyNotFoundError("There is no gummy " + id);
        // A gummy without an element suits no hero; without the first test it would match a hero
        // whose element is empty too.
        return !gummy->BonusElement.empty() && Strings::EqualsIgnoreCase(gummy->BonusElement, element);
    });
}

// At 4 stars this asks about the fifth. At 5 the first test fails, so a sixth star is never looked
// up.
bool CanStarUp(const std::string& tag)
{
    const int stars = RecordOf(tag)->StarRating();
    return stars < GlimmetLevelProfileData::MaxStarRating && UIHeroSelect::IsUpgradableToStar(tag, stars + 1);
}

// Summoning is treated as reaching the first star, so it goes through the same check as a star
// upgrade.
bool CanSummon(const std::string& tag)
{
    return UIHeroSelect::IsUpgradableToStar(tag, 1);
}

// An empty list of costs means that there is nothing to buy, not that the upgrade is free.
bool CanEvoUp(const std::string& tag)
{
    const auto costs = HeroEvoPanel::GetMaterialCosts(tag);
    return !costs.empty() && HeroEvoPanel::CanAfford(costs);
}

// One ability with an upgrade available is enough, and the search ends there. The skills record is
// fetched once and held in a local for the whole search, as each HeroSkillData is built from it.
bool CanUpgradeSkill(const std::string& tag)
{
    const ActorData& hero = HeroLookup::Definition(tag);
    const auto skills = GlimmetManager::Instance().GetGlimmetSkills(tag);
    return std::ranges::any_of(hero.Get<AbilityInventoryAttributeSet>().GetSortedUpgradeableAbilities(hero),
                               [&](const auto* ability) {
                                   const HeroSkillData skill(*ability, *skills);
                                   return HeroSkillsPanelUtil::DetermineState(*RecordOf(tag), &skill) ==
                                          HeroSkillsPanelUtil::EState::HasUpgradeAvailable;
                               });
}

// One kind of hint, the same for all heroes. Plain function pointers and string constants let the
// whole table be constexpr.
struct Kind
{
    std::string (*path)(const std::string& tag);
    Priority priority;
    const char* messageKey;
    // Asked only once the hero's ownership agrees with forOwnedHero, so a test for owned heroes
    // may read the hero's record freely.
    bool (*applies)(const std::string& tag);
    Tab tab;
    // False for a hint that shows only while the player lacks the hero.
    bool forOwnedHero = true;
};

// Each HeroActionable refers to its row here instead of copying it, so the table has to live as
// long as the hints do. A new kind needs a row here and a path of its own.
constexpr std::array kinds{
    Kind{GetFeedPath, Priority::Hero_FeedXP, feedLocKey, FeedXP, Tab::Core},
    Kind{GetStarUpPath, Priority::Hero_CanStarUp, starUpLocKey, CanStarUp, Tab::StarUp},
    Kind{GetSummonPath, Priority::Hero_CanSummon, summonLocKey, CanSummon, Tab::Undefined, false},
    Kind{GetEvoUpPath, Priority::Hero_CanEvoUp, evoUpLocKey, CanEvoUp, Tab::Evo},
    Kind{GetUpgradeSkillPath, Priority::Hero_CanUpgradeSkill, upskillLocKey, CanUpgradeSkill, Tab::Skills},
};

// One hint for one hero. HasActionable only hands back the stored answer, which makes it cheap to
// ask but as old as the last Refresh.
class HeroActionable : public IActionable
{
public:
    HeroActionable(const Kind& kind, std::string actorTag) : kind(kind), actorTag(std::move(actorTag)) { Refresh(); }

    float Priority() const override { return float(kind.priority); }
    bool HasActionable() const override { return hasActionable; }
    std::string Message() const override
    {
        return LocalizeUtils::GetString(kind.messageKey, ActorUtils::GetLocalizedName(actorTag));
    }

    // The constructor calls this as well, so a new hint has its answer at once. It is final
    // because a call from the constructor would not reach an override in a derived class.
    void Refresh() final
    {
        // The order matters: the level and skills records are made when they are missing, so
        // running the tests for a hero the player lacks would create records for it.
        hasActionable =
            GlimmetManager::Instance().ContainsGlimmet(actorTag) == kind.forOwnedHero && kind.applies(actorTag);
    }

    // A hero that is not owned goes to the summon menu, so the Undefined tab in the summon row is
    // never used.
    void OnTriggered() override
    {
        if (kind.forOwnedHero)
            HeroDetailMenu::Open(actorTag, kind.tab);
        else
            MenuManager::Instance().Push<SummonNewHero>(std::make_shared<SummonNewHero::Context>(actorTag, false));
    }

private:
    const Kind& kind;
    std::string actorTag;
    bool hasActionable = false;
};

// Gummies (shards among them) and evolution materials decide most of the hints. Gummies gained here raise the gummy
// event, a unit at a time; what a server's reply brings, such as a mail's, comes as an inventory change.
void RefreshSoon()
{
    ActionablesManager::Instance().RefreshAfterUpdates(allHeroes);
}

void OnInventoryChange(const std::string& itemId, int)
{
    // Other items are passed over, so a hint that also depends on one of them waits for another
    // refresh.
    if (ItemGroups::gummies.Holds(itemId) || ItemGroups::evoMaterials.Holds(itemId))
        RefreshSoon();
}

void FollowHoldings()
{
    ActionablesManager* hints = &ActionablesManager::Instance();
    GummyManager::Instance().OnGummyChange += {hints, [](int) { RefreshSoon(); }};
    // Without a user only the gummy event is followed.
    if (User* user = Game::user())
        user->OnInventoryChange += {hints, OnInventoryChange};
}

const ActionableModule heroesModule{ActionableModule::Order::Heroes, Initialize};
} // namespace

void Initialize()
{
    // Added ahead of the heroes' nodes and without a hint of its own.
    ActionablesManager::Instance().AddNode(allHeroes, nullptr);
    const HeroDevStatusData& statuses = *EngineDatabaseItem<HeroDevStatusData>::GetData();
    for (const std::string& tag :
         Database::Instance().GetItem<ActorsDatabaseItem>().GetAllActorTagsForCategory(ActorCategory::Hero))
    {
        // A hero that is not released has the same paths, with no hint at them.
        const bool isReleased = statuses.GetDevStatusForHero(tag) == EDevStatus::ACTIVE;
        // Each hero gets a node for each row, so code that listens at a path need not know whether
        // the hero is released.
        for (const Kind& kind : kinds)
            ActionablesManager::Instance().AddNode(kind.path(tag),
                                                   isReleased ? std::make_shared<HeroActionable>(kind, tag) : nullptr);
    }
    FollowHoldings();
}

void RefreshAll()
{
    // Initialize adds this node before the others, so its absence means that there is nothing to
    // refresh yet.
    if (ActionablesManager& hints = ActionablesManager::Instance(); hints.HasNode(allHeroes))
        hints.Refresh(allHeroes);
}

std::string GetAllHeroesPath()
{
    return allHeroes;
}

// The common parent of one hero's hints. Initialize adds no node by this path itself, only those
// below it.
std::string GetHeroPath(const std::string& actorTag)
{
    return Format(allOfOneHeroFormat, actorTag);
}

// For a tag X this gives root/showInLanding/heroes/X/feedxp. Initialize builds its nodes through
// this getter and the four below, so callers and nodes agree on the spelling.
std::string GetFeedPath(const std::string& actorTag)
{
    return Format(nodePathFormat, actorTag, nodeFeedXpTag);
}

std::string GetStarUpPath(const std::string& actorTag)
{
    return Format(nodePathFormat, actorTag, nodeStarUpTag);
}

std::string GetSummonPath(const std::string& actorTag)
{
    return Format(nodePathFormat, actorTag, nodeSummonTag);
}

std::string GetEvoUpPath(const std::string& actorTag)
{
    return Format(nodePathFormat, actorTag, nodeEvoUpTag);
}

std::string GetUpgradeSkillPath(const std::string& actorTag)
{
    return Format(nodePathFormat, actorTag, nodeUpgradeSkillTag);
}

} // namespace glimmets::ActionableModuleHeroes
