#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class SFXDataComponent;

// An actor's table from sound tag to the id of a sound group.
class SFXAttributeSet : public AttributeSet<SFXDataComponent>
{
public:
    OrderedMap<std::string, std::string> sfxDataDictionary;

private:
    void Map(const XmlFields& xml) override;
};

// Looks sound groups up in that table.
class SFXDataComponent : public XmlDataComponent<SFXAttributeSet>
{
public:
    std::optional<std::string> TryGetSoundGroupIDByTag(const std::string& tag) const;
    // Throws KeyNotFoundError.
    const std::string& GetSoundGroupIDByTag(const std::string& tag) const { return Xml().sfxDataDictionary.at(tag); }
};

} // namespace glimmets
