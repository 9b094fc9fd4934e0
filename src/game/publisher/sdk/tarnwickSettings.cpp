#include "game/publisher/sdk/tarnwickSettings.h"

#include "game/publisher/sdk/Bridge.h"

namespace glimmets
{
namespace
{

const engine::NativeClass settings("Settings");
const engine::NativeClass splash("Splash");

} // namespace

bool tarnwickSettings::getBoolean(const std::string& key, bool withDefault)
{
    return settings.Call<bool>("getBoolean", key, withDefault);
}

double tarnwickSettings::getDouble(const std::string& key, double withDefault)
{
    return settings.Call<double>("getDouble", key, withDefault);
}

int tarnwickSettings::getInteger(const std::string& key, int withDefault)
{
    return settings.Call<int>("getInteger", key, withDefault);
}

std::int64_t tarnwickSettings::getLong(const std::string& key, std::int64_t withDefault)
{
    return settings.Call<std::int64_t>("getLong", key, withDefault);
}

std::string tarnwickSettings::getString(const std::string& key, const std::string& withDefault)
{
    return settings.Call<std::string>("getString", key, withDefault);
}

void tarnwickSplash::setNewsletterSent(bool sent)
{
    splash.Call("setNewsletterSent", sent);
}

bool tarnwickSplash::getNewsletterSent()
{
    return splash.Call<bool>("getNewsletterSent");
}

std::string tarnwickSplash::splashMenuImageNormal()
{
    NotImplemented("tarnwickSplash::splashMenuImageNormal");
}

std::string tarnwickSplash::splashMenuImageHighlighted()
{
    NotImplemented("tarnwickSplash::splashMenuImageHighlighted");
}

bool tarnwickLegacyDeviceManager::checkForDeviceGeneration()
{
    NotImplemented("tarnwickLegacyDeviceManager::checkForDeviceGeneration");
}

bool tarnwickLegacyDeviceManager::checkForDeviceGenerationDisplayAlert(bool, const std::string&, const std::string&,
                                                                       const std::string&)
{
    NotImplemented("tarnwickLegacyDeviceManager::checkForDeviceGenerationDisplayAlert");
}

int tarnwickLegacyDeviceManager::commonDeviceNameForIdentifier(std::string&, int)
{
    NotImplemented("tarnwickLegacyDeviceManager::commonDeviceNameForIdentifier");
}

} // namespace glimmets
