#pragma once

#include "engine/io/Xml.h"
#include "game/Prelude.h"

namespace glimmets
{

// A sound file under a tag, as an actor's XML can list it.
struct SFXData
{
    void ReadFromXml(const XmlNode& dataNode);
    void WriteToXml(const XmlNode& dataComponentElement, const XmlDocument& document) const;

    std::string tag;
    std::string sfxFileName;
};

} // namespace glimmets
