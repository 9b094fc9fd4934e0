#include "game/data/actors/PartialActorData.h"

#include "game/actors/core/BehaviourBase.h"

namespace glimmets
{
namespace
{

/// Every class that data names shares one registry, so a collection takes only the classes of its own kind: a typo
/// that happens to name another class fails as the file is read, not as an actor is built.
template <class Kind>
const TypeInfo& ClassNamedBy(const XmlNode& element, std::string_view kind)
{
    if (const TypeInfo* type = TypeRegistry::Find(element.LocalName(), LetterCase::Ignore); type && type->IsA<Kind>())
        return *type;
    throw TypeLoadError(fmt::format("{} names no {}", element.Location(), kind));
}

} // namespace

AttributeSetToken::AttributeSetToken(XmlNode node, const TypeInfo& type, std::string actorXMLFileName)
    : node(std::move(node)), type(type), actorXMLFileName(std::move(actorXMLFileName))
{
}

const std::shared_ptr<IAttributeSet>& AttributeSetToken::GetAttributeSet()
{
    if (attributeSet)
        return attributeSet;
    // Kept before it is read, for a set that looks itself up while reading.
    attributeSet = type.Create<IAttributeSet>();
    try
    {
        attributeSet->AssignFileName(actorXMLFileName);
        attributeSet->ReadFromXml(node);
    }
    catch (...)
    {
        attributeSet.reset();
        throw;
    }
    return attributeSet;
}

PartialActorData::PartialActorData(const XmlNode& actorNode, std::string actorXMLFileName)
    : actorXMLFileName(std::move(actorXMLFileName))
{
    if (const XmlNode sets = actorNode.Child("DataCollection"))
        BuildAttributeSetTokens(sets);
    if (const XmlNode behaviours = actorNode.Child("BehaviourCollection"))
        BuildBehaviourList(behaviours);
}

void PartialActorData::BuildAttributeSetTokens(const XmlNode& attributeSetsNode)
{
    for (const XmlNode& element : attributeSetsNode.Elements())
    {
        const TypeInfo& type = ClassNamedBy<IAttributeSet>(element, "attribute set");
        if (attributeSetTable.contains(&type))
            throw ArgumentError(element.Location() + " occurs twice");
        attributeSetTable.Add(&type, std::make_shared<AttributeSetToken>(element, type, actorXMLFileName));
    }
}

void PartialActorData::BuildBehaviourList(const XmlNode& behavioursNode)
{
    for (const XmlNode& element : behavioursNode.Elements())
        behaviourTypes.push_back(&ClassNamedBy<BehaviourBase>(element, "behaviour"));
}

const PartialActorData& PartialActorDataToken::Data()
{
    if (!data)
        data = BuildData();
    return *data;
}

PartialActorData PartialActorDataToken::BuildData() const
{
    const XmlNode root = XMLUtils::GetXMLNode(fileLocation);
    if (!root)
        throw IoError(fmt::format("The actor file '{}' is missing or is not XML", fileLocation));
    return {root, std::filesystem::path(fileLocation).stem()};
}

std::shared_ptr<PartialActorDataToken> PartialActorTokenCache::GetToken(const std::string& path)
{
    auto& token = cache[path];
    if (!token)
        token = std::make_shared<PartialActorDataToken>(path);
    return token;
}

} // namespace glimmets
