// One typed block of an actor file. Its element bears its registered class name, and it makes one data component when
// an actor is built. A set is shared by every actor that lists its file, so it holds no per-actor state.
#pragma once

#include "game/actors/creation/LoadActorContext.h"
#include "game/data/actors/XmlFields.h"

namespace glimmets
{

using ActorTagSet = std::set<std::string>;
using AssetIdSet = std::set<std::string>;

class IAttributeSet
{
public:
    virtual ~IAttributeSet() = default;

    virtual const TypeInfo& AssociatedDataComponentType() const = 0;
    // The actors that this set spawns.
    virtual void CollectActorDependencies(ActorTagSet& /*actorTags*/) const {}
    virtual void CollectAssetDependencies(AssetIdSet& /*assets*/, const LoadActorContext& /*context*/) const {}

    void ReadFromXml(const XmlNode& node) { Map({node, XmlFields::Direction::Read}); }
    void WriteToXml(const XmlNode& node) { Map({node, XmlFields::Direction::Write}); }
    void AssignFileName(std::string actorXMLFileName) { fileName = std::move(actorXMLFileName); }
    const std::string& FileName() const { return fileName; }

protected:
    // The set's layout. An override calls its base first.
    virtual void Map(const XmlFields& /*xml*/) {}

private:
    std::string fileName;
};

template <class DataComponentType>
class AttributeSet : public IAttributeSet
{
public:
    const TypeInfo& AssociatedDataComponentType() const override { return TypeOf<DataComponentType>(); }
};

} // namespace glimmets
