/*
 * Pairs each member of the two records with the name it goes by outside the code. Data is matched
 * by these strings, so a change to one, even of a single letter, has to be made on the server as
 * well, while the C++ members can be renamed freely.
 */
#include "game/assets/release/ValidateAssetsRecords.h"

namespace glimmets
{

void ValidateAssetsRequest::Describe(Type<ValidateAssetsRequest>& type)
{
    type.Field("clientVersion", &ValidateAssetsRequest::clientVersion);
    type.Field("targetPlatform", &ValidateAssetsRequest::targetPlatform);
    type.Field("assetsVersion", &ValidateAssetsRequest::assetsVersion);
    type.Field("bundleManifestHash", &ValidateAssetsRequest::bundleManifestHash);
    type.Field("assetManifestHash", &ValidateAssetsRequest::assetManifestHash);
    type.Field("fileManifestHash", &ValidateAssetsRequest::fileManifestHash);
}

void ValidateAssetsResponse::Describe(Type<ValidateAssetsResponse>& type)
{
    type.Field("requestSucceeded", &ValidateAssetsResponse::requestSucceeded);
    type.Field("errorMsg", &ValidateAssetsResponse::errorMsg);
    type.Field("versionIsValid", &ValidateAssetsResponse::versionIsValid);
    type.Field("useAssetsVerion", &ValidateAssetsResponse::useAssetsVerion);
    type.Field("useRootUrl", &ValidateAssetsResponse::useRootUrl);
}

} // namespace glimmets
