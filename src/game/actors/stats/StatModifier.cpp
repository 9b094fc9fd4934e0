/*
 * Builds modifiers from XML and writes them back. FromXml and ToXml handle the stat, and the
 * virtual Map handles each class's own numbers in both directions.
 */
#include "game/actors/stats/StatModifier.h"

namespace glimmets
{

REGISTER_TYPE(ModStatAdditive);
REGISTER_TYPE(ModStatMultiplier);
REGISTER_TYPE(ModStatCompoundedMultiplier);
REGISTER_TYPE(ModStatGeneric);

std::shared_ptr<StatModifier> StatModifier::BuildModifier(const XmlNode& modifierNode)
{
    std::shared_ptr<StatModifier> modifier =
        TypeRegistry::Create<StatModifier>(modifierNode.RequireAttribute("type"), LetterCase::Ignore);
    modifier->FromXml(modifierNode);
    return modifier;
}

void StatModifier::FromXml(const XmlNode& modifierNode)
{
    applicableStat = StatUtils::ParseStatType(modifierNode.RequireAttribute("stat"));
    Map({modifierNode, XmlFields::Direction::Read});
}

void StatModifier::ToXml(const XmlNode& modifierNode)
{
    // typeid of the object gives its concrete class, so that BuildModifier can create the same one
    // again.
    modifierNode.SetAttribute("type", TypeRegistry::NameOf(typeid(*this)));
    modifierNode.SetAttribute("stat", EnumName(applicableStat));
    Map({modifierNode, XmlFields::Direction::Write});
}

void ModStatGeneric::Map(const XmlFields& xml)
{
    xml.Optional("additive", additive);
    xml.Optional("multiplier", addedMultiplier);
    // The default is 1 because 0 would wipe out the compounded share of the base.
    xml.Optional("compoundedMultiplier", compoundedMultiplier, 1);
}

} // namespace glimmets
