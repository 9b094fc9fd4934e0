// Unlocking heroes, and raising their stars, evolutions and skills.
#include "engine/core/Strings.h"
#include "server/backend/ActionSet.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"
#include "server/heroes/HeroCatalogue.h"
#include "server/pvp/Defenders.h"

namespace server
{

namespace
{

constexpr const char* SoftCurrency = "INVENTORY.CURRENCY";
constexpr int MaxStarRating = 5;
constexpr int MaxEvolutionLevel = 5;

/// The caller's side of the hero that a request names.
class PlayerHero
{
public:
    // The order of the members matters: the definition and the progress key are both found by the
    // tag. An unknown hero is refused here, before a handler can charge anything.
    explicit PlayerHero(Call& call)
        : account(call.account), catalogue(call.context.State<HeroCatalogue>()),
          tag(call.Body().At("heroID").AsString()), definition(catalogue.Get(tag)),
          progress(account.RecordJson(ProgressKey()))
    {
    }

    const HeroDefinition& Definition() const { return definition; }
    // A hero with no saved level counts as level 0, which keeps all its skills from rising.
    int Level() const { return progress.ValueOr("level", 0).AsInt(); }
    int StarRating() const { return progress.ValueOr("starRating", 1).AsInt(); }
    int EvoLevel() const { return progress.ValueOr("evoLevel", 1).AsInt(); }
    const std::string& Tag() const { return tag; }
    std::string SkillsKey() const { return "GlimmetSkillsProfileData." + tag; }

    void RequireOwned() const
    {
        // Ownership is an inventory item, apart from the progress record, so saved progress alone
        // does not make a hero owned.
        if (account.Amount(Item()) == 0)
            throw Refusal("HeroNotOwned", "You do not have this hero");
    }

    /// Charges for every star up to that rating.
    void Unlock(int starRating)
    {
        if (account.Amount(Item()) > 0)
            throw Refusal("HeroAlreadyOwned", "You already have this hero");
        // Unlocking at rating 3 pays for stars 1, 2 and 3, each at its own price.
        for (int star = 1; star <= starRating; ++star)
            PayForStar(star);
        account.SetAmount(Item(), 1);
        // Evolution saved earlier is kept; without any it starts at 1.
        SaveProgress(starRating, EvoLevel());
    }

    void PayForStar(int rating)
    {
        const HeroCatalogue::StarCost cost = catalogue.CostOfStar(definition, rating);
        account.Spend(definition.shardItem, cost.shards);
        account.Spend(SoftCurrency, cost.softCurrency);
    }

    /// The level and XP are the game's to decide, and stay as it saved them.
    void SaveProgress(int starRating, int evoLevel)
    {
        // The XP and level come from the record as read at construction. That copy is not updated
        // here, so StarRating() and EvoLevel() still give the old values after a save.
        account.SetRecordJson(ProgressKey(), Json::Object{{"xp", progress.ValueOr("xp", 0)},
                                                          {"level", Level()},
                                                          {"starRating", starRating},
                                                          {"evoLevel", evoLevel}});
        // Comes after the record is set, so that the account already holds the new progress.
        RefreshDefender(account, tag);
    }

private:
    std::string Item() const { return "HERO." + tag; }
    std::string ProgressKey() const { return "GlimmetLevelProfileData." + tag; }

    Account& account;
    const HeroCatalogue& catalogue;
    std::string tag;
    const HeroDefinition& definition;
    Json progress;
};

Json UnlockNewHero(Call& call)
{
    PlayerHero(call).Unlock(1);
    return call.account.Changes();
}

Json SummonNewHero(Call& call)
{
    const int starRating = call.Body().At("initialStarRating").AsInt();
    // This bound must be checked before Unlock, whose loop would charge nothing for a rating of 0
    // and still grant the hero.
    if (starRating < 1 || starRating > MaxStarRating)
        throw Refusal("BadRequest", "There is no such star rating");
    PlayerHero(call).Unlock(starRating);
    return call.account.Changes();
}

Json StarUpgrade(Call& call)
{
    PlayerHero hero(call);
    hero.RequireOwned();
    if (hero.StarRating() >= MaxStarRating)
        throw Refusal("AtMaximum", "This hero has all its stars");
    // Paying leaves the progress alone, so both lines start from the same rating: a hero with 2
    // stars pays for the third and is saved with 3.
    hero.PayForStar(hero.StarRating() + 1);
    hero.SaveProgress(hero.StarRating() + 1, hero.EvoLevel());
    return call.account.Changes();
}

Json EvoUpgrade(Call& call)
{
    PlayerHero hero(call);
    hero.RequireOwned();
    const HeroDefinition& definition = hero.Definition();
    // Case is ignored in the request, but the name of the cost below uses the catalogue's
    // spelling.
    if (!engine::Strings::EqualsIgnoreCase(call.Body().At("element").AsString(), definition.element))
        throw Refusal("WrongElement", "That is not this hero's element");
    if (hero.EvoLevel() >= MaxEvolutionLevel)
        throw Refusal("AtMaximum", "This hero is fully evolved");
    // The cost is named by the level the hero rises from. Going from 2 to 3 with the element Fire
    // uses the name that ends in ".Fire.2".
    const std::string cost =
        fmt::format("HeroEvoUpgradeCost.{}.{}.{}", definition.rarity, definition.element, hero.EvoLevel());
    ActionSet::Get(call.context, cost).Apply(call.account);
    hero.SaveProgress(hero.StarRating(), hero.EvoLevel() + 1);
    return call.account.Changes();
}

/// The skill's entry in a skills record, which gets one if it has none.
Json& EntryOf(Json& record, const std::string& skill)
{
    // The right side is evaluated first, so existing entries are read before the assignment puts
    // them back, and a record without any gets an empty array. The reference returned points into
    // the record, which must outlive it.
    Json& entries = record["Skills"] = record.ValueOr("Skills", Json::Array{});
    for (Json& entry : entries.AsArray())
    {
        if (entry.At("Name").AsString() == skill)
            return entry;
    }
    return entries.Append(Json::Object{{"Name", skill}, {"Level", 0}});
}

Json UpgradeAbility(Call& call)
{
    const Json request = call.Body();
    const PlayerHero hero(call);
    hero.RequireOwned();
    const auto skill = hero.Definition().skills.find(request.At("abilityName").AsString());
    if (skill == hero.Definition().skills.end())
        throw Refusal("NoSuchSkill", "This hero has no such skill");
    // The skill's value is the evolution it needs: one that needs 3 stays locked at 2.
    if (hero.EvoLevel() < skill->second)
        throw Refusal("SkillLocked", "This hero must evolve first");

    const HeroCatalogue& catalogue = call.context.State<HeroCatalogue>();
    Json record = call.account.RecordJson(hero.SkillsKey());
    Json& entry = EntryOf(record, skill->first);
    const int level = entry.At("Level").AsInt();
    // The client must name the level it believes the skill has. If a request to rise from 2
    // arrives twice, the second finds level 3 and is refused, so it is not charged again.
    if (request.At("fromLevel").AsInt() != level || request.At("numberOfLevelsToIncrease").AsInt() != 1)
        throw Refusal("WrongLevel", "A skill rises by one level from where it stands");
    if (level >= catalogue.MaxSkillLevel())
        throw Refusal("AtMaximum", "This skill is fully upgraded");
    // A skill cannot pass its hero's level: at hero level 5 it can rise from 4 to 5, but no
    // further.
    if (level >= hero.Level())
        throw Refusal("HeroLevelTooLow", "This hero must level up first");

    // All refusals about the skill and its level lie above, so the charge comes only once the
    // upgrade is allowed.
    call.account.Spend(SoftCurrency, catalogue.CostOfSkill(level));
    // entry refers into record, so this changes the record that the next line saves.
    entry["Level"] = level + 1;
    call.account.SetRecordJson(hero.SkillsKey(), record);
    RefreshDefender(call.account, hero.Tag());
    return call.account.Changes();
}

// Both unlocking paths end in Unlock; this one fixes the rating at 1, while the next takes it from
// the request.
const Endpoint unlockNewHero{"heroUpgrade/unlockNewHero", UnlockNewHero};
const Endpoint summonNewHero{"heroUpgrade/summonNewHero", SummonNewHero};
const Endpoint starUpgrade{"heroUpgrade/starUpgrade", StarUpgrade};
const Endpoint evoUpgrade{"heroUpgrade/evoUpgrade", EvoUpgrade};
const Endpoint upgradeAbility{"ability/upgradeability", UpgradeAbility};

} // namespace

} // namespace server
