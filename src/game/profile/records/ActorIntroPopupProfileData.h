#pragma once

#include "game/profile/ProfileData.h"

namespace glimmets
{

/// The bosses whose introduction the player has seen, and may therefore skip. Each is saved as an element named by
/// its tag.
class ActorIntroPopupProfileData : public XmlProfileData
{
public:
    static constexpr const char* INSTANCE_ID = "I";

    bool HasShownIntro(const std::string& actorTag) const;
    void MarkIntroAsShown(const std::string& actorTag);

    void LoadFromXML(const XmlNode& node) override;
    XmlNode WriteToXML() override;

private:
    std::vector<std::string> actorIntroPopupsShown;
};

} // namespace glimmets
