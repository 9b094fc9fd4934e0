// One actor file. Each file is parsed once however many actors list it, and each of its attribute sets is built only
// when it is first asked for.
#pragma once

#include "game/data/actors/AttributeSet.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{

class AttributeSetToken
{
public:
    AttributeSetToken(XmlNode node, const TypeInfo& type, std::string actorXMLFileName);

    // A set that fails to read is not kept, so every access fails.
    const std::shared_ptr<IAttributeSet>& GetAttributeSet();

private:
    XmlNode node;
    const TypeInfo& type;
    std::string actorXMLFileName;
    std::shared_ptr<IAttributeSet> attributeSet;
};

using AttributeSetTable = OrderedMap<const TypeInfo*, std::shared_ptr<AttributeSetToken>>;

class PartialActorData
{
public:
    PartialActorData(const XmlNode& actorNode, std::string actorXMLFileName);

    const std::string& ActorXMLFileName() const { return actorXMLFileName; }
    const AttributeSetTable& GetAttributeSetTable() const { return attributeSetTable; }
    const std::vector<const TypeInfo*>& BehaviourTypes() const { return behaviourTypes; }

private:
    void BuildAttributeSetTokens(const XmlNode& attributeSetsNode);
    void BuildBehaviourList(const XmlNode& behavioursNode);

    std::string actorXMLFileName;
    AttributeSetTable attributeSetTable;
    std::vector<const TypeInfo*> behaviourTypes;
};

class PartialActorDataToken
{
public:
    // A built-in resource path without extension.
    explicit PartialActorDataToken(std::string fileLocation) : fileLocation(std::move(fileLocation)) {}

    const PartialActorData& Data();

private:
    PartialActorData BuildData() const;

    std::string fileLocation;
    std::optional<PartialActorData> data;
};

class PartialActorTokenCache : public Singleton<PartialActorTokenCache>
{
public:
    std::shared_ptr<PartialActorDataToken> GetToken(const std::string& path);

private:
    std::map<std::string, std::shared_ptr<PartialActorDataToken>> cache;
};

} // namespace glimmets
