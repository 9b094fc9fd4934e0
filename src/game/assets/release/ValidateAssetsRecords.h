// How the game asks the server whether its asset release is the one to use, and the answer.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

struct ValidateAssetsRequest
{
    static void Describe(Type<ValidateAssetsRequest>& type);

    std::string clientVersion;
    std::string targetPlatform;
    std::optional<std::string> assetsVersion;
    std::optional<std::string> bundleManifestHash;
    std::optional<std::string> assetManifestHash;
    std::optional<std::string> fileManifestHash;
};

struct ValidateAssetsResponse
{
    static void Describe(Type<ValidateAssetsResponse>& type);

    bool requestSucceeded = false;
    std::string errorMsg;
    bool versionIsValid = false;
    std::string useAssetsVerion;
    std::string useRootUrl;
};

} // namespace glimmets
