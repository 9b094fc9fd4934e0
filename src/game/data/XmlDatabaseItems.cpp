/*
 * Fetches XML text, parses it and passes the root to LoadFromXML, yielding between steps; the
 * legacy kind instead fetches its node directly.
 */
#include "game/data/XmlDatabaseItems.h"

#include "game/foundation/TextSource.h"

namespace glimmets
{
Routine FixedXmlDatabaseItem::InitializeDerived()
{
    // On a polymorphic object typeid gives the most derived class, so a subclass finds its own
    // asset.
    xmlResourceId = DatabaseAssets::AssetIdOf(typeid(*this));
    co_yield {};
    const std::optional<std::string> text = TextSource::Assets().Find(xmlResourceId);
    const XmlNode root = XmlDocument::Parse(Require(text, xmlResourceId.c_str()), xmlResourceId).Root();
    co_yield {};
    LoadFromXML(root);
}

Routine XmlAmbervaultConfigDatabaseItem::InitializeDerived()
{
    const std::optional<std::string> text = TextSource::Configurations().Find(configName);
    // LoadFromXML runs even without text, so overrides must accept an absent node.
    const XmlNode root = text ? XmlDocument::Parse(*text, configName).Root() : XmlNode();
    co_yield {};
    LoadFromXML(root);
}

LegacyXmlDatabaseItem::LegacyXmlDatabaseItem(std::string location)
    : fileLocation(std::move(location)), node(XMLUtils::GetXMLNode(fileLocation, DatabaseRoot))
{
}

const XmlNode& LegacyXmlDatabaseItem::Node()
{
    // Tries again after a failed load.
    if (!node)
        node = XMLUtils::GetXMLNode(fileLocation, DatabaseRoot);
    return node;
}
} // namespace glimmets
