/*
 * Builds an index of heroes by tag and answers questions about them and their prices. The rarity
 * table decides which heroes exist, and ReadDefinitions then completes each one from the packed
 * XML. There an actor's files are gathered into attribute sets, from which the element and the
 * skills are drawn. Star prices stay as JSON and are looked up by rarity and rating, while skill
 * prices become a vector indexed by level.
 */
#include "server/heroes/HeroCatalogue.h"

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "server/assets/PackedAssets.h"
#include "server/core/Refusal.h"

namespace server
{

namespace
{

using engine::XmlNode;
namespace Strings = engine::Strings;

/// An actor's attribute sets by class name, from all its files.
using AttributeSets = std::map<std::string, XmlNode>;

AttributeSets ReadAttributeSets(const PackedAssets& assets, const XmlNode& actor)
{
    AttributeSets sets;
    for (const XmlNode& file : actor.Elements("File"))
    {
        // emplace keeps the first set of a class name, so when two files hold the same one, the
        // earlier file wins.
        for (const XmlNode& set : assets.Xml(file.RequireAttribute("path")).SelectNodes("DataCollection/*"))
            sets.emplace(set.LocalName(), set);
    }
    return sets;
}

std::string ElementOf(const AttributeSets& sets)
{
    const auto set = sets.find("ElementAttributeSet");
    const std::string element = set == sets.end() ? "" : set->second.Attribute("element").value_or("");
    // Turns "fire" into "Fire". An empty element is returned as it is, because substr(1) throws on
    // an empty string.
    return element.empty() ? element : Strings::ToUpper(element.substr(0, 1)) + element.substr(1);
}

/// Every ability but the default one is a skill. "XAttributeSet" tunes the ability "XAbility".
std::map<std::string, int> SkillsOf(const AttributeSets& sets)
{
    std::map<std::string, int> skills;
    const auto inventory = sets.find("AbilityInventoryAttributeSet");
    if (inventory == sets.end())
        return skills;
    for (const auto& [slot, setName] : inventory->second.Attributes())
    {
        const auto set = sets.find(setName);
        // A slot may name a set that none of the actor's files hold; it yields no skill.
        if (slot == "defaultAbilityAttributeSet" || set == sets.end())
            continue;
        // Without a requirement the skill needs evolution 0, which every hero that starts at 1
        // already meets.
        const std::string evolution =
            set->second.Child("AbilityAttributeSet").Attribute("evoRequirement").value_or("0");
        skills[Strings::Replace(setName, "AttributeSet", "Ability")] = engine::ParseInt(evolution);
    }
    return skills;
}

std::vector<int> ReadSkillCosts(const Json& catalogue)
{
    Json::Array entries = catalogue.AsArray();
    // Callers use the position in the result as the level, so the sorted levels must run from 0
    // without gaps: 2, 0, 1 becomes 0, 1, 2.
    std::ranges::stable_sort(entries, {}, [](const Json& entry) { return entry.At("fromLevel").AsInt(); });
    std::vector<int> costs;
    for (const Json& entry : entries)
        costs.push_back(entry.At("softCurrencyCost").AsInt());
    return costs;
}

} // namespace

HeroCatalogue::HeroCatalogue(Context& context)
    : starCosts(context.content.Table("config/HeroStarUpgradeCost.json").At("catalogue")),
      skillCosts(ReadSkillCosts(context.content.Table("config/AbilityUpgradeCost.json").At("catalogue")))
{
    // This must come before ReadDefinitions, which completes the entries made here and adds none.
    for (const auto& [tag, rarity] : context.content.Table("config/HeroRarityTable.json").At("rarityTable").AsObject())
        heroes[tag].rarity = rarity.AsString();
    ReadDefinitions(context);
}

void HeroCatalogue::ReadDefinitions(Context& context)
{
    const PackedAssets& assets = context.State<PackedAssets>();
    const XmlNode ratings = assets.Xml("Data/Database/XML/StarRating.xml");
    const XmlNode actors = assets.Xml("Data/Database/XML/Actors.xml");
    for (auto& [tag, hero] : heroes)
    {
        const XmlNode rating = ratings.SelectSingleNode(fmt::format("Rating[@tag='{}']", tag));
        hero.shardItem = "GUMMIES." + rating.RequireAttribute("requiredGummyId");
        // A hero without an actor stays in the catalogue, with an empty element and no skills.
        if (const XmlNode actor =
                actors.SelectSingleNode(fmt::format("Category[@category='hero']/Actor[@tag='{}']", tag)))
        {
            const AttributeSets sets = ReadAttributeSets(assets, actor);
            hero.element = ElementOf(sets);
            hero.skills = SkillsOf(sets);
        }
    }
}

const HeroDefinition& HeroCatalogue::Get(const std::string& tag) const
{
    const auto found = heroes.find(tag);
    if (found == heroes.end())
        throw Refusal("NoSuchHero", "There is no such hero");
    return found->second;
}

HeroCatalogue::StarCost HeroCatalogue::CostOfStar(const HeroDefinition& hero, int rating) const
{
    // The ratings are text keys in the table, so rating 3 is looked up as "3".
    const Json& cost = starCosts.At(hero.rarity).At(std::to_string(rating));
    return {cost.At("gummyCount").AsInt(), cost.At("softCurrencyCost").AsInt()};
}

} // namespace server
