/*
 * Checks that an asset manifest finds the bundle of an id whatever its letter case or extension,
 * and finds none for ids that merely resemble a listed one.
 */
#include "game/assets/release/Manifests.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

// Ids are asked for as content names them elsewhere: in any letter case, and often with the file's extension.
TEST(AssetManifest, AnIdIsFoundInAnyLetterCaseAndWithOrWithoutItsExtension)
{
    AssetManifestDTO dto;
    dto.assetIdToBundleId = {{"UI/Icon", "ui"}, {"Data/Database/XML/Actors", "database"}};
    const AssetManifest manifest(dto);
    // A null bundle means that the id is not listed. The last three are a shortened name, a path
    // below an asset and a bare folder, so a match by prefix would fail here.
    const std::pair<const char*, const char*> cases[] = {{"UI/Icon", "ui"},
                                                         {"ui/icon", "ui"},
                                                         {"UI/Icon.png", "ui"},
                                                         {"UI/ICON.PNG", "ui"},
                                                         {"Data/Database/XML/Actors.xml", "database"},
                                                         {"UI/Ico", nullptr},
                                                         {"UI/Icon/Small", nullptr},
                                                         {"UI", nullptr}};
    for (const auto& [id, bundle] : cases)
    {
        const std::string* found = manifest.TryGetBundleForAsset(id);
        // Null gets a text of its own, since a null pointer cannot be compared as a string.
        EXPECT_EQ(found ? *found : std::string("(built in)"), bundle ? bundle : "(built in)") << id;
        EXPECT_EQ(manifest.ContainsAsset(id), bundle != nullptr) << id;
    }
}

} // namespace
} // namespace glimmets
