// An actor's growth curves, and the named lists of them that actors can share.
#pragma once

#include "game/actors/stats/StatType.h"
#include "game/data/XmlDatabaseItems.h"
#include "game/data/actors/AttributeSet.h"
#include "game/foundation/FormulaValue.h"

namespace glimmets
{

class StatDataComponent;

// One curve per star rating.
using StatCurves = std::array<PolynomialValue, 5>;
using StatTable = OrderedMap<StatType, StatCurves>;

class StatAttributeSet : public IAttributeSet
{
public:
    const TypeInfo& AssociatedDataComponentType() const override;
    // A star without a curve of its own takes that of the nearest star below.
    static StatTable ReadStatListFromXml(const XmlNode& parent);

    StatTable statGrowthData;

private:
    void Map(const XmlFields& xml) override;
};

class StatDefaultSetDatabaseItem : public FixedXmlDatabaseItem
{
public:
    const StatTable& GetStatDefaultSet(const std::string& id) const { return sets.at(id); }

private:
    void LoadFromXML(const XmlNode& node) override;

    OrderedMap<std::string, StatTable> sets;
};

} // namespace glimmets
