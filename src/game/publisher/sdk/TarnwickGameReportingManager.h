// Sends analytics events with the details that identify this player and device, and with names in one spelling.
#pragma once

#include "game/Texts.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{

class TarnwickGameReportingManager : public Singleton<TarnwickGameReportingManager>
{
public:
    // Once logged in.
    void Init();

    void logCustomEvent(const std::string& name, int value, int level, const std::string& details1,
                        const std::string& details2, const std::string& details3, TextMap& additionalDetails) const;
    // Throws when the map has one of the keys already.
    void AddRequiredAdditionalData(TextMap& additionalDetails) const;

private:
    std::string tarnwickudid;
    std::string version;
    std::string sessionId;
    std::string device;
    std::string viveru = "0";
};

} // namespace glimmets
