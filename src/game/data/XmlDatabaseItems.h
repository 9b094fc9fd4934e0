// The kinds of static data that are read from XML. Each hands the root element to LoadFromXML.
#pragma once

#include "game/data/DatabaseItem.h"
#include "game/foundation/XMLUtils.h"

namespace glimmets
{
/// Reads the asset that its class declares with REGISTER_DATABASE_ITEM.
class FixedXmlDatabaseItem : public DatabaseItem
{
public:
    static constexpr const char* DatabaseRoot = "Data/Database/XML/";

protected:
    /// Throws, naming the asset, when that is missing or malformed.
    Routine InitializeDerived() override;
    virtual void LoadFromXML(const XmlNode& node) = 0;

    std::string xmlResourceId;
};

/// Reads a value of the backend's game configuration.
class XmlAmbervaultConfigDatabaseItem : public DatabaseItem
{
protected:
    explicit XmlAmbervaultConfigDatabaseItem(std::string configName) : configName(std::move(configName)) {}

    Routine InitializeDerived() override;
    /// The node is absent when the configuration has no such value.
    virtual void LoadFromXML(const XmlNode& node) = 0;

private:
    std::string configName;
};

/// One file of many below the legacy folder, made directly by its user rather than by the Database. A derived class
/// reads its records from Node() in its own constructor.
class LegacyXmlDatabaseItem : public DatabaseItem
{
public:
    static constexpr const char* DatabaseRoot = "XML/Database";

    explicit LegacyXmlDatabaseItem(std::string location);

    /// Absent while the file is not loaded.
    const XmlNode& Node();
    /// The location without its folders.
    std::string Key() const { return fileLocation.substr(fileLocation.find_last_of("/\\") + 1); }

protected:
    Routine InitializeDerived() override { return {}; }

private:
    std::string fileLocation;
    XmlNode node;
};
} // namespace glimmets
