// Decides which data components, behaviours and scene components an actor gets: a menu preview needs far fewer than
// a fighter. Classes are listed by their registered names.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class ActorCreationFilter
{
public:
    enum class EFilterType
    {
        Combat,
        LiberationCombat,
        UI,
        UIData,
        Pachinko,
        VfxPreviewTool
    };
    friend ENUM_NAMES(EFilterType, Combat, LiberationCombat, UI, UIData, Pachinko, VfxPreviewTool);
    enum class FilterStyle
    {
        Includes,
        Excludes
    };

    // Whether a class derives from, or implements, one particular base.
    using BaseTypeTest = bool (*)(const TypeInfo& type);

    ActorCreationFilter(FilterStyle filterStyle, std::set<std::string> typeList,
                        std::vector<BaseTypeTest> baseTypeList = {});

    bool CheckIfAllowed(const TypeInfo& type) const;
    template <class T>
    bool CheckIfAllowed() const
    {
        return CheckIfAllowed(TypeOf<T>());
    }

    static const ActorCreationFilter& GetCreationFilter(EFilterType type);
    // The filters whose pooled actors can be rebuilt into this one, best first.
    static std::vector<EFilterType> GetFiltersSortedByBestFit(EFilterType type);
    static bool FilterIsIncrementalToFilter(EFilterType from, EFilterType to);

private:
    FilterStyle filterStyle;
    std::set<std::string> typeList;
    std::vector<BaseTypeTest> baseTypeList;
};

using ActorFilterType = ActorCreationFilter::EFilterType;

} // namespace glimmets
