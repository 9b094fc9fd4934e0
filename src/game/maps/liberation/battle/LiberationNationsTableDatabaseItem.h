// The logo of each nation of the liberation map. The backend configures it.
#pragma once

#include "game/data/JsonDatabaseItems.h"

namespace glimmets
{

struct LiberationNationsConfigData
{
    struct NationConfigData
    {
        static void Describe(Type<NationConfigData>& type);

        std::string LogoPath;
    };

    static void Describe(Type<LiberationNationsConfigData>& type);

    std::map<std::string, NationConfigData> Nations;
};

class LiberationNationsTableDatabaseItem : public JsonAmbervaultConfigDatabaseItem<LiberationNationsConfigData>
{
public:
    using ConfigData = LiberationNationsConfigData;

    static constexpr const char* ConfigName = "Liberation.Nations";

    LiberationNationsTableDatabaseItem();

    /// Absent for a nation that the table lacks.
    std::optional<std::string> GetLogoPath(const std::string& nationID) const;
};

} // namespace glimmets
