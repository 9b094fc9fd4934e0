// The orders of the hero list. Each is a chain of comparisons, of which the first that tells two heroes apart decides;
// all begin with the heroes that can be summoned, then the owned ones, and end with the name.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class ActorData;
class GlimmetLevelProfileData;

/// One hero as it was when the list was built.
struct SortableHero
{
    static std::vector<SortableHero> BuildList(const std::vector<std::string>& heroTags);

    const ActorData* actorData = nullptr;
    std::shared_ptr<GlimmetLevelProfileData> profileData;
    std::string localizedName;
    bool isSummonable = false;
    bool isOwned = false;
};

class FullListSort
{
public:
    /// The names are saved, and are part of text keys.
    enum class ESort
    {
        LEVEL,
        STAR_RATING,
        ELEMENT,
        EVOLVE_STATUS,
        NAME,
        TYPE,
        JOB,
        COUNT
    };
    using SortPass = std::weak_ordering (*)(const SortableHero&, const SortableHero&);

    FullListSort() = default;
    FullListSort(ESort mode, std::vector<SortableHero> unsorted);

    const std::vector<SortableHero>& Heroes() const { return heroes; }
    std::weak_ordering Compare(const SortableHero& x, const SortableHero& y) const;

private:
    static std::vector<SortPass> GetSortPasses(ESort mode);

    std::vector<SortableHero> heroes;
    std::vector<SortPass> sortPasses;
};

ENUM_NAMES(FullListSort::ESort, LEVEL, STAR_RATING, ELEMENT, EVOLVE_STATUS, NAME, TYPE, JOB)

} // namespace glimmets
