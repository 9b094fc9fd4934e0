/*
 * Completes analytics events with the identifying details, brings their names into one spelling
 * and passes them to tarnwickGameReporting. Init copies the account, device and user values once,
 * so a later change of account is not seen until it runs again.
 */
#include "game/publisher/sdk/TarnwickGameReportingManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/DeviceInfo.h"
#include "game/net/NetworkManager.h"
#include "game/net/account/RaveManager.h"
#include "game/publisher/AmbServer.h"
#include "game/publisher/sdk/tarnwickGameReporting.h"

namespace glimmets
{
namespace
{

// For example, "Shop.Open" becomes "shop_open".
std::string Normalize(const std::string& name)
{
    return Strings::ToLower(Strings::Replace(name, ".", "_"));
}

} // namespace

void TarnwickGameReportingManager::Init()
{
    sessionId = NetworkManager::DataServer()->AccountId();
    device = DeviceInfo::Model();
    viveru = NetworkManager::Zozi()->UserId();
}

void TarnwickGameReportingManager::logCustomEvent(const std::string& name, int value, int level,
                                                  const std::string& details1, const std::string& details2,
                                                  const std::string& details3, TextMap& additionalDetails) const
{
    // This changes the caller's map, and the added entries stay in it after the call. A map that
    // was already sent with one event therefore cannot serve for a second, as adding the same keys
    // again throws.
    AddRequiredAdditionalData(additionalDetails);
    TextMap lowerCased;
    // Only the keys are lowered: their dots stay, and the values pass unchanged. Keys must differ
    // by more than case, since "Level" and "level" would both become "level".
    for (const auto& [key, detail] : additionalDetails)
        lowerCased.Add(Strings::ToLower(key), detail);
    tarnwickGameReporting::logCustomEvent(Normalize(name), value, level, Normalize(details1), Normalize(details2),
                                          Normalize(details3), lowerCased);
}

void TarnwickGameReportingManager::AddRequiredAdditionalData(TextMap& additionalDetails) const
{
    additionalDetails.Add("TarnwickUDID", tarnwickudid);
    additionalDetails.Add("Version", version);
    additionalDetails.Add("SessionID", sessionId);
    additionalDetails.Add("Device", device);
    additionalDetails.Add("ViveRU", viveru);
}

} // namespace glimmets
