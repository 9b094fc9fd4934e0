#pragma once

#include "game/profile/ProfileData.h"

namespace glimmets
{

/// Lets the record of an old save load without an error. Its content is discarded, and it is never saved again.
class LegacyProfileData : public XmlProfileData
{
public:
    static constexpr const char* INSTANCE_ID = "Legacy";
    static constexpr const char* GAME_DATA = "_gameData";

    static void Describe(Type<LegacyProfileData>& type);

    void LoadFromXML(const XmlNode&) override { gameData.clear(); }
    XmlNode WriteToXML() override;

private:
    std::string gameData;
};

} // namespace glimmets
