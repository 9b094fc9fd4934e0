/*
 * Decides which classes an actor may be given, and which poorer builds can stand in for a richer
 * one. Each filter either admits only what it matches or admits all but that, matching by
 * registered name or by a base type test. The name sets are defined above the filters because
 * globals in one file are initialised from top to bottom.
 */
#include "game/actors/creation/ActorCreationFilter.h"

#include "game/abilities/bases/AbilityDataComponents.h"

namespace glimmets
{
namespace
{

using Names = std::set<std::string>;
using enum ActorCreationFilter::FilterStyle;

Names operator+(Names a, Names b)
{
    // Moves over the names that a lacks; a shared name stays single.
    a.merge(b);
    return a;
}

const Names identity = {"GlimmetDataComponent", "ElementDataComponent", "LevelDataComponent", "StarRatingDataComponent",
                        "EvoLevelDataComponent"};
const Names numbers = {"AbilityInventoryDataComponent", "StatDataComponent", "EvoStatModifiersDataComponent",
                       "GearDataComponent", "AbilityLevelDataComponent"};
const Names looks = {"AppearanceDataComponent", "VFXDataComponent", "SFXDataComponent", "AnimationDataComponent",
                     "DroneVFXDataComponent"};

// Tests the base type, so a new ability component is covered without being listed by name.
const std::vector<ActorCreationFilter::BaseTypeTest> abilities = {
    [](const TypeInfo& type) { return type.IsA<IAbilityDataComponent>(); }};

const ActorCreationFilter CombatFilter(Excludes, {"WeakAgainstDataComponent"});
const ActorCreationFilter LiberationFilter(Excludes, {"WeakAgainstDataComponent", "DropPrizeballBehaviour"});
const ActorCreationFilter UIFilter(Includes, identity + numbers + looks, abilities);
const ActorCreationFilter UIDataFilter(Includes, identity + numbers, abilities);
const ActorCreationFilter PachinkoFilter(Includes, identity + looks + Names{"PhysicsDataComponent", "ActorPhysics"});
const ActorCreationFilter VfxPreviewToolFilter(
    Includes, identity + numbers + looks + Names{"SelectedAbilityDataComponent", "AnimationVfxBehaviour"}, abilities);

} // namespace

ActorCreationFilter::ActorCreationFilter(FilterStyle filterStyle, std::set<std::string> typeList,
                                         std::vector<BaseTypeTest> baseTypeList)
    : filterStyle(filterStyle), typeList(std::move(typeList)), baseTypeList(std::move(baseTypeList))
{
}

bool ActorCreationFilter::CheckIfAllowed(const TypeInfo& type) const
{
    const bool matches = typeList.contains(type.Name()) ||
                         std::any_of(baseTypeList.begin(), baseTypeList.end(), [&](auto isA) { return isA(type); });
    // For Combat, WeakAgainstDataComponent matches, and true differs from false, so it is refused;
    // any other class gives false on both sides and is allowed. An Includes filter turns both
    // results round.
    return matches == (filterStyle == Includes);
}

const ActorCreationFilter& ActorCreationFilter::GetCreationFilter(EFilterType type)
{
    // The position is the numeric value of the filter type, so this order must follow the enum.
    static constexpr std::array filters = {&CombatFilter, &LiberationFilter, &UIFilter,
                                           &UIDataFilter, &PachinkoFilter,   &VfxPreviewToolFilter};
    // A negative value turns into a huge index here and fails the range check too.
    const auto index = static_cast<size_t>(type);
    if (index >= filters.size())
        throw OutOfRangeError(fmt::format("There is no actor creation filter {}", index));
    return *filters[index];
}

std::vector<ActorFilterType> ActorCreationFilter::GetFiltersSortedByBestFit(EFilterType type)
{
    using enum EFilterType;
    // Best substitute first. Pachinko is not listed under UI because it admits physics classes
    // that UI refuses. A type without an entry has no substitute.
    static const std::map<EFilterType, std::vector<EFilterType>> bestFitFilters = {
        {Combat, {LiberationCombat, UI, UIData, Pachinko}},
        {LiberationCombat, {UI, UIData, Pachinko}},
        {UI, {UIData}},
    };
    const auto found = bestFitFilters.find(type);
    return found == bestFitFilters.end() ? std::vector<EFilterType>() : found->second;
}

// True when an actor built with the first filter can stand in for the second: UIData to UI holds,
// UI to UIData does not, and neither does a filter to itself.
bool ActorCreationFilter::FilterIsIncrementalToFilter(EFilterType from, EFilterType to)
{
    const std::vector<EFilterType> fits = GetFiltersSortedByBestFit(to);
    return std::find(fits.begin(), fits.end(), from) != fits.end();
}

} // namespace glimmets
