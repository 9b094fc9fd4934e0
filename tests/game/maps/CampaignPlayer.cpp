/*
 * Plays campaign maps by auto-play, one battle at a time, and records how each battle went.
 * PlayMaps looks for a mission that is unlocked but not yet won, Fight waits for its stamina,
 * plays it and appends an Outcome, and Improve spends the winnings before the next search. These
 * steps share the squad, the battle log and two separate clocks, one for time played and one for
 * time waited. Upgrades that need the network go through Request, which runs the game until the
 * request has settled, so that the code after it can read the new balances and levels. Report
 * turns the log into text.
 */
#include "game/maps/CampaignPlayer.h"

#include "engine/core/Time.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/battle/BattleManager.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/HeroUpgradeService.h"
#include "game/heroes/detail/upgrades/HeroEvoPanel.h"
#include "game/heroes/skills/AbilityService.h"
#include "game/heroes/skills/HeroSkillData.h"
#include "game/heroes/skills/HeroSkillsPanelUtil.h"
#include "game/heroes/tables/AbilityUpgradeCostDatabaseItem.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/materials/EvoMaterials.h"
#include "game/maps/data/BaseTileData.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/maps/data/MissionProfileData.h"
#include "game/maps/data/WorldData.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"

#include <fmt/ranges.h>

#include <ranges>

namespace glimmets
{

namespace
{

// In seconds, as it is compared with playedSeconds.
constexpr double hour = 3600;
constexpr const char* reason = "Campaign player";

User& Me()
{
    return Require(Game::user(), "player");
}

GlimmetManager& Roster()
{
    return GlimmetManager::Instance();
}

// Reads the hero as it is at the time of the call. G counts the slots that hold gear, not how good
// the gear is: a hero with three slots filled ends in G3.
std::string Describe(const std::string& hero)
{
    const auto record = Roster().GetGlimmetLevelData(hero);
    int gear = 0;
    for (int slot = 1; slot <= GearData::NumGearSlots; ++slot)
        gear += GearManager::Instance().GetGearTokenEquippedForSlot(slot, hero) ? 1 : 0;
    return fmt::format("{} L{} S{} E{} G{}", hero, record->DisplayLevel(), record->StarRating(), record->EvoLevel(),
                       gear);
}

} // namespace

// The map number is an index from 0. The list returned is a copy of the pointers, so a caller can
// fight and upgrade while it goes through it.
std::vector<std::shared_ptr<BaseTileData>> CampaignPlayer::MapTiles(int map) const
{
    const auto& maps = BattleManager::Data()->World(EWorldType::Campaign).Maps();
    const auto& tiles = maps.GetValueEnumerator().at(size_t(map))->TilesList();
    return {tiles.begin(), tiles.end()};
}

// With >= a later tile wins a tie: ratings 3, 7, 7 give the third tile. A map without tiles gives
// null.
std::shared_ptr<BaseTileData> CampaignPlayer::LastBoss(int map) const
{
    std::shared_ptr<BaseTileData> hardest;
    for (const auto& tile : MapTiles(map))
        if (!hardest || tile->LevelRating() >= hardest->LevelRating())
            hardest = tile;
    return hardest;
}

// Answers false in three cases: the battle limit is reached, one mission was lost too many times
// in a row, or nothing is left to fight although a tile is still not won.
bool CampaignPlayer::PlayMaps(int firstMap, int lastMap)
{
    if (options.upgrades)
        Improve();
    // Losses in a row by tile ID. The count starts anew with each call, while the battle limit
    // runs on across calls.
    std::map<std::string, int> losses;
    for (int map = firstMap; map <= lastMap; ++map)
    {
        // Each pass fights at most one battle and then starts again from the map's first tile,
        // since a win may have unlocked another and an upgrade may have changed the squad. A pass
        // that finds nothing to fight ends the loop.
        for (bool progressed = true; progressed;)
        {
            progressed = false;
            for (const auto& tile : MapTiles(map))
            {
                if (tile->IsWon() || !tile->IsUnlocked())
                    continue;
                // Farm's replays are in the same log, so they use up this limit too.
                if (int(battles.size()) >= options.battleLimit)
                    return false;
                const bool won = Fight(*tile);
                // A win sets the row of losses back to 0, so two losses, a win and a loss count as
                // 1, not 3.
                losses[tile->Id()] = won ? 0 : losses[tile->Id()] + 1;
                if (options.upgrades)
                    Improve();
                // Comes before the farming, so a player about to give up does not fight replays
                // first.
                if (losses[tile->Id()] >= options.triesBeforeGivingUp)
                    return false;
                // With three tries before farming, this holds at the 3rd, 6th and 9th loss in a
                // row. The test of won is needed because a win leaves 0, which also divides
                // evenly.
                if (!won && losses[tile->Id()] % options.triesBeforeFarming == 0)
                    Farm(*tile);
                progressed = true;
                break;
            }
        }
        // The search also ends when the tiles left are locked, so the wins have to be checked
        // before going on to the next map.
        for (const auto& tile : MapTiles(map))
            if (!tile->IsWon())
                return false;
    }
    return true;
}

// The order matters: stamina is waited for before the clock starts, the battle's figures are read
// before it is left, and the time is skipped before the outcome is logged.
bool CampaignPlayer::Fight(const BaseTileData& tile)
{
    // Without upgrades nothing else fills the squad, so the first battle fields the heroes owned
    // at that moment and later ones keep them.
    if (squad.empty())
        squad = Roster().GetOwnedHeroTags();
    WaitForStamina(tile.GumptionCost());
    const double began = Time::PreciseUnscaledNow();
    // The second argument is 1 for the first battle in the log and goes up by one with each, so no
    // two battles of a run share it.
    Begin({.tile = tile.Id(), .squad = squad, .autoPlay = true}, battles.size() + 1);
    const bool won = PlayOut() == EBattleResult::WIN;
    const int survivors = int(Heroes().size());
    const int rounds = Battle().stateData.roundCount;
    Leave();
    // The date moves on as the player plays, and the stamina recharges with it.
    const double seconds = Time::PreciseUnscaledNow() - began + options.menuSeconds;
    playedSeconds += seconds;
    game.Skip(seconds);
    // Logged after the skip, so staminaLeft includes what recharged during the battle and the
    // menus, and the squad is described with the levels it has after the battle.
    battles.push_back({.tile = tile.Id(),
                       .won = won,
                       .survivors = survivors,
                       .rounds = rounds,
                       .stars = tile.Stats().GetStarStatus().Count(),
                       .playedSeconds = playedSeconds,
                       .staminaLeft = Me().Gumption().Current(),
                       .squad = fmt::format("{}", fmt::join(squad | std::ranges::views::transform(Describe), ", "))});
    return won;
}

// Skips whole recharge intervals until the cost is covered. If an interval brings one point, a
// player with 2 who needs 5 waits three of them. The wait is kept apart from playedSeconds.
void CampaignPlayer::WaitForStamina(int cost)
{
    auto& stamina = Me().Gumption();
    double waited = 0;
    for (int steps = 0; stamina.Current() < cost; ++steps)
    {
        // Stops a loop that would otherwise run forever when the stamina cannot reach the cost.
        // The steps 0 to 1000 may pass, which makes 1001 skips before it throws.
        if (steps > 1000)
            throw InvalidOperationError("The stamina does not recharge");
        game.Skip(stamina.RechargeIntervalSec());
        waited += stamina.RechargeIntervalSec();
    }
    waitedSeconds += waited;
    // The hour is measured in played time, so earlier waits do not bring its end nearer. A wait
    // that begins within it counts in full.
    if (playedSeconds < hour)
        waitedInFirstHour += waited;
}

// Makes a request look synchronous: it sends, then runs the game until the request settles. True
// means that the network went idle without showing its UI, false that the UI came up and was
// cancelled. Callers that loop must stop on false, or they would send the same request again and
// again.
bool CampaignPlayer::Request(const std::function<void()>& send)
{
    send();
    // The UI counts as settled too, since waiting for idle alone could run into the time limit
    // while it is up.
    const auto settled = [] { return !NetworkManager::IsBusy() || NetworkManager::Instance()->IsUIShowing(); };
    if (!game.RunUntil(settled, 30))
        throw InvalidOperationError("A request went unanswered");
    if (!NetworkManager::Instance()->IsUIShowing())
        return true;
    NetworkManager::Instance()->OnCancel();
    // Lets the cancelled request wind down, so that the next one does not start on top of it.
    game.RunUntil([] { return !NetworkManager::IsBusy(); }, 30);
    return false;
}

// Replays an earlier mission at most twice, for its rewards. The candidates are won tiles with the
// same parent as the one that was lost, and the highest level rating wins. A player stuck before
// any such win has nothing to replay.
void CampaignPlayer::Farm(const BaseTileData& stuck)
{
    // The last mission won before the one that holds the player up pays the most.
    std::shared_ptr<BaseTileData> best;
    for (const auto& tile : BattleManager::Data()->GetAllTilesEnumerator())
        if (tile->IsWon() && &tile->Parent() == &stuck.Parent() && (!best || tile->LevelRating() > best->LevelRating()))
            best = tile;
    if (!best)
        return;
    // The limit is checked before each replay: with 399 of 400 battles fought there is one replay,
    // not two.
    for (int replays = 0; replays < 2 && int(battles.size()) < options.battleLimit; ++replays)
    {
        Fight(*best);
        if (options.upgrades)
            Improve();
    }
}

// New heroes are unlocked before the first pick so that they can be chosen. Evolutions and stars
// come before the skills, which get the coins that are left. The last pick sorts the squad by the
// power it has gained.
void CampaignPlayer::Improve()
{
    UnlockHeroes();
    PickSquad();
    // Nothing called in this loop may change squad, as that would invalidate the iteration;
    // PickSquad therefore stays outside it.
    for (const std::string& hero : squad)
    {
        Evolve(hero);
        StarUp(hero);
        Equip(hero);
    }
    Feed();
    TrainSkills();
    PickSquad();
}

// A star weighs as much as four levels and an evolution as six: level 10 with 2 stars and
// evolution 1 gives 10 + 8 + 6 = 24. Gear and skills do not count.
int CampaignPlayer::Power(const std::string& hero) const
{
    const auto record = Roster().GetGlimmetLevelData(hero);
    return record->Level() + 4 * record->StarRating() + 6 * record->EvoLevel();
}

void CampaignPlayer::UnlockHeroes()
{
    for (const std::string& hero :
         Database::Instance().GetItem<ActorsDatabaseItem>().GetAllActorTagsForCategory(ActorCategory::Hero))
    {
        // The balance is read again for each hero, since the unlock before it may have spent the
        // coins. Star 1 stands for the unlock itself in both prices.
        if (Roster().ContainsGlimmet(hero) || HeroLookup::ShardsOwned(hero) < HeroLookup::ShardsNeeded(hero, 1) ||
            Me().SoftCurrencyBalance() < HeroLookup::CoinsNeeded(hero, 1))
            continue;
        Request([&] { NetworkManager::heroUpgradeService()->UnlockNewHero({}, reason, hero); });
    }
}

void CampaignPlayer::PickSquad()
{
    std::vector<std::string> owned = Roster().GetOwnedHeroTags();
    // Strongest first; the stable sort leaves heroes of equal power in the order of the roster.
    std::ranges::stable_sort(owned, std::greater{}, [this](const std::string& hero) { return Power(hero); });
    // The minimum matters for a small roster: a plain resize to 4 would fill two heroes up with
    // two empty tags.
    owned.resize(std::min<size_t>(owned.size(), 4));
    squad = owned;
}

void CampaignPlayer::Fuse(const HeroEvoPanel::Costs& costs)
{
    const auto& materials = Database::Instance().GetItem<EvoMaterialDatabaseItem>();
    const auto& fusions = Database::Instance().GetItem<EvoFusionsTableDatabaseItem>();
    // How much of a material this same evolution asks for, or 0 if it is not among the costs. It
    // keeps a fusion from eating what the evolution needs.
    const auto needed = [&](const std::string& material) {
        const auto cost = std::ranges::find(costs, material, &EvoMaterialCostCard::Context::MaterialTag);
        return cost == costs.end() ? 0 : cost->Cost;
    };
    // The costs are in grade order, so that a grade made here can go into the next.
    for (const auto& cost : costs)
    {
        const auto group = materials.GetAllMaterialsFromSameGroup(cost.MaterialTag);
        const auto grade = std::ranges::find(group, cost.MaterialTag) - group.begin();
        // The lowest grade has nothing below it to be made from, and a material that is not in its
        // group gets the index one past the end.
        if (grade <= 0 || grade >= std::ssize(group))
            continue;
        const std::string& lower = group[size_t(grade - 1)];
        const auto price = fusions.GetCost(int(grade));
        // Uses just the spare part of the lower grade. With 12 held, 5 needed and 3 used up by
        // each fusion, it fuses at 12 (7 spare) and at 9 (4 spare) and stops at 6 (1 spare).
        while (price && EvoMaterialsManager::GetEvoMaterialCount(cost.MaterialTag) < cost.Cost &&
               EvoMaterialsManager::GetEvoMaterialCount(lower) - needed(lower) >= price->Materials &&
               Me().SoftCurrencyBalance() >= price->Currencies)
            if (!Request([&] { EvoMaterialsManager::RequestEvoMaterialFusion(reason, lower, {}); }))
                return;
    }
}

void CampaignPlayer::Evolve(const std::string& hero)
{
    Fuse(HeroEvoPanel::GetMaterialCosts(hero));
    // After each evolution the step expression reads the costs of the next one and fuses for it
    // before the condition is tested again. Empty costs end the loop.
    for (auto costs = HeroEvoPanel::GetMaterialCosts(hero); !costs.empty() && HeroEvoPanel::CanAfford(costs);
         Fuse(costs = HeroEvoPanel::GetMaterialCosts(hero)))
        if (!Request([&] {
                NetworkManager::heroUpgradeService()->DoEvoUpgrade({}, reason, hero, ActorUtils::GetHeroElement(hero));
            }))
            return;
}

void CampaignPlayer::StarUp(const std::string& hero)
{
    // Starts from the next star and counts on by itself after each upgrade, while shards and coins
    // are read anew. A hero with 5 stars starts at 6 and stops before a price is looked up.
    for (int star = Roster().GetGlimmetLevelData(hero)->StarRating() + 1;
         star <= 5 && HeroLookup::ShardsOwned(hero) >= HeroLookup::ShardsNeeded(hero, star) &&
         Me().SoftCurrencyBalance() >= HeroLookup::CoinsNeeded(hero, star);
         ++star)
        if (!Request([&] { NetworkManager::heroUpgradeService()->DoStarUpgrade({}, reason, hero); }))
            return;
}

void CampaignPlayer::Equip(const std::string& hero)
{
    // True when b is the better one, as max_element expects of a less-than. Rarity decides and
    // level breaks ties, so rarity 3 at level 1 beats rarity 2 at level 9.
    const auto better = [](const GearTokenPtr& a, const GearTokenPtr& b) {
        return std::pair(a->Rarity, a->Level) < std::pair(b->Rarity, b->Level);
    };
    for (int slot = 1; slot <= GearData::NumGearSlots; ++slot)
    {
        auto& gear = GearManager::Instance();
        const auto spare = gear.GetAllTokensOwnedForSlot(slot);
        // An empty list has no largest element to dereference.
        if (spare.empty())
            continue;
        const GearTokenPtr best = *std::ranges::max_element(spare, better);
        const GearTokenPtr worn = gear.GetGearTokenEquippedForSlot(slot, hero);
        // An empty slot is filled, and worn gear is swapped for something strictly better. Gear of
        // equal rarity and level stays on, which saves a request.
        if (!worn)
            Request([&] { gear.EquipGear(reason, hero, best->VirtualItemID, {}); });
        else if (better(worn, best))
            Request([&] { gear.EquipAndUnequipGear(reason, hero, best->VirtualItemID, worn->VirtualItemID, {}); });
    }
}

// Works on the roster and the gummy stock directly, without a Request. Levels are read again for
// each gummy, so the food moves on to another hero once the first has caught up.
void CampaignPlayer::Feed()
{
    const auto& kinds = Database::Instance().GetItem<GummiesDatabaseItem>();
    for (const std::string& gummy : GummyManager::Instance().gummies())
    {
        const auto* kind = kinds.GetGummy(gummy);
        if (!kind || kind->IsHero() || kind->Xp <= 0)
            continue;
        // The one furthest behind eats it, unless it would waste the lot.
        const auto hungriest = std::ranges::min_element(
            squad, {}, [](const std::string& hero) { return Roster().GetGlimmetLevelData(hero)->Level(); });
        if (hungriest == squad.end())
            return;
        const auto record = Roster().GetGlimmetLevelData(*hungriest);
        // Ends the feeding altogether, so the remaining gummies are kept for later.
        if (record->IsAtMaxLevel())
            return;
        Roster().UpdateGlimmetXpAndLevel(*hungriest, *record, kinds.GetXpForGummy(gummy, *hungriest));
        GummyManager::Instance().RemoveGummy(gummy, reason);
    }
}

// Buys one skill upgrade per pass and then compares prices again, since the upgrade has changed
// both the skill's level and the balance.
void CampaignPlayer::TrainSkills()
{
    const auto& prices = Database::Instance().GetItem<AbilityUpgradeCostDatabaseItem>();
    // Coins for a star that the squad has the shards for are kept back, as a star is worth more than a skill.
    int kept = 0;
    // Stars that could be paid for were already bought by StarUp, so what shows up here mostly
    // lacks coins. The largest price is kept, not the sum: stars at 500 and 800 coins keep back
    // 800.
    for (const std::string& hero : squad)
        if (const int star = Roster().GetGlimmetLevelData(hero)->StarRating() + 1;
            star <= 5 && HeroLookup::ShardsOwned(hero) >= HeroLookup::ShardsNeeded(hero, star))
            kept = std::max(kept, HeroLookup::CoinsNeeded(hero, star));
    for (bool trained = true; trained;)
    {
        trained = false;
        // The cheapest skill of the squad first, until the coins run out.
        std::optional<std::pair<int, std::pair<std::string, HeroSkillData>>> cheapest;
        for (const std::string& hero : squad)
        {
            const ActorData& definition = HeroLookup::Definition(hero);
            const auto record = Roster().GetGlimmetLevelData(hero);
            const auto skills = Roster().GetGlimmetSkills(hero);
            for (const auto* ability :
                 definition.Get<AbilityInventoryAttributeSet>().GetSortedUpgradeableAbilities(definition))
            {
                HeroSkillData skill(*ability, *skills);
                if (HeroSkillsPanelUtil::DetermineState(*record, &skill) !=
                    HeroSkillsPanelUtil::EState::HasUpgradeAvailable)
                    continue;
                const int cost = prices.GetSoftCurrencyCost(skill.Level);
                // With 1000 coins and 800 kept, a skill for 200 passes and one for 201 does not.
                // On equal cost the first one found stays. The hero and the skill are copied, as
                // the loop's own objects are gone by the time of the request.
                if (cost + kept <= Me().SoftCurrencyBalance() && (!cheapest || cost < cheapest->first))
                    cheapest.emplace(cost, std::pair(hero, skill));
            }
        }
        if (!cheapest)
            return;
        const auto& [hero, skill] = cheapest->second;
        // A refused request ends the training; otherwise the same skill would still be the
        // cheapest in the next pass.
        trained = Request(
            [&] { NetworkManager::abilityService()->UpgradeAbility({}, reason, skill.Name, hero, skill.Level); });
    }
}

// Writes one line for each battle, then one for each map, then the totals.
std::string CampaignPlayer::Report() const
{
    std::string text;
    for (const Outcome& battle : battles)
        text += fmt::format("{:>7.0f} s  {:<18} {:<4} {} alive, {:>2} rounds, {} stars, stamina {:>3}  {}\n",
                            battle.playedSeconds, battle.tile, battle.won ? "won" : "lost", battle.survivors,
                            battle.rounds, battle.stars, battle.staminaLeft, battle.squad);
    // Each map's battles, wins, heroes lost, rounds, stars and the play time from its first battle to its last.
    struct MapFigures
    {
        int fought = 0;
        int wins = 0;
        int heroesLost = 0;
        int rounds = 0;
        std::map<std::string, int> stars;
        double from = 0;
        double by = 0;
    };
    std::map<std::string, MapFigures> maps;
    double previous = 0;
    for (const Outcome& battle : battles)
    {
        // A tile's map is its ID up to the last dot, so a.b.3 is counted under a.b. An ID without
        // a dot stands for itself.
        MapFigures& map = maps[battle.tile.substr(0, battle.tile.rfind('.'))];
        // The first battle of a map sets its start to the end of the battle before it, or to 0 for
        // the first of all, so menus and upgrades in between are included.
        if (map.fought++ == 0)
            map.from = previous;
        map.wins += battle.won ? 1 : 0;
        // Reckoned from a squad of four: three survivors make one hero lost.
        map.heroesLost += 4 - battle.survivors;
        map.rounds += battle.rounds;
        // Keeps the best result of each tile, so that a replay does not add its stars a second
        // time.
        map.stars[battle.tile] = std::max(map.stars[battle.tile], battle.stars);
        map.by = previous = battle.playedSeconds;
    }
    for (const auto& [name, map] : maps)
    {
        int stars = 0;
        for (const auto& [tile, earned] : map.stars)
            stars += earned;
        // The possible stars cover the tiles fought, not the whole map: two tiles with 3 and 1
        // stars read as 4 of 6.
        text += fmt::format("{}: {} battles, {} won, {} heroes lost, {} rounds, {} of {} stars, {:.0f} s to {:.0f} s\n",
                            name, map.fought, map.wins, map.heroesLost, map.rounds, stars, 3 * map.stars.size(),
                            map.from, map.by);
    }
    const int won = int(std::ranges::count(battles, true, &Outcome::won));
    text +=
        fmt::format("{} battles, {} won; {:.0f} s played; waited {:.0f} s for stamina, {:.0f} s of it in the "
                    "first hour; {} coins, {} gems, player level {}, {} heroes\n",
                    battles.size(), won, playedSeconds, waitedSeconds, waitedInFirstHour, Me().SoftCurrencyBalance(),
                    Me().HardCurrencyBalance(), Me().GetPlayerLevel(), Roster().GetGlimmetCount());
    return text;
}

} // namespace glimmets
