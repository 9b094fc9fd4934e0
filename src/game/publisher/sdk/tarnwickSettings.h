// The bridges to the SDK's settings, its splash screen and its knowledge of old devices.
#pragma once

#include <cstdint>
#include <string>

namespace glimmets
{

class tarnwickSettings
{
public:
    static bool getBoolean(const std::string& key, bool withDefault);
    static double getDouble(const std::string& key, double withDefault);
    static int getInteger(const std::string& key, int withDefault);
    static std::int64_t getLong(const std::string& key, std::int64_t withDefault);
    static std::string getString(const std::string& key, const std::string& withDefault);
};

class tarnwickSplash
{
public:
    static void setNewsletterSent(bool sent);
    static bool getNewsletterSent();

    // The SDK has no counterpart for these on this platform; they throw.
    static std::string splashMenuImageNormal();
    static std::string splashMenuImageHighlighted();
};

// This platform has no device generations: every operation throws.
class tarnwickLegacyDeviceManager
{
public:
    static bool checkForDeviceGeneration();
    static bool checkForDeviceGenerationDisplayAlert(bool displayAlert, const std::string& title,
                                                     const std::string& message, const std::string& dismissButtonTitle);
    static int commonDeviceNameForIdentifier(std::string& returnDeviceName, int bufferSize);
};

} // namespace glimmets
