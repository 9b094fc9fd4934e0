// When the hit counter shows and grows, and which abilities give it its special effect.
#pragma once

#include "game/data/BasicSettingsDatabaseItem.h"

namespace glimmets
{
class HitComboSettings : public BasicSettingsDatabaseItem
{
public:
    struct ThresholdsData
    {
        int minimumCountToShow = 0;
        int mediumThreshold = 0;
        int largeThreshold = 0;
    };

    const ThresholdsData& Thresholds() const { return thresholds; }
    /// Null for a hero without any.
    const std::vector<std::string>* GetAbilitiesForSpecialEffect(const std::string& heroTag) const
    {
        return specialData.Find(heroTag);
    }

private:
    void LoadFromXML(const XmlNode& node) override;
    void ReadSettings() override;

    ThresholdsData thresholds;
    OrderedMap<std::string, std::vector<std::string>> specialData;
};
} // namespace glimmets
