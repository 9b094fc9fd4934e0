#include "engine/io/Files.h"
#include "packer/source/Yaml.h"

#include <gtest/gtest.h>

#include <cctype>

namespace packer
{
namespace
{

const std::filesystem::path sourceDir = GLIMMETS_SOURCE_DIR;

// The item table as it is authored, which the pictures of the materials are drawn from.
Node ItemConstants()
{
    const std::filesystem::path file = sourceDir / "content/Items/Items.yaml";
    return ParseYaml(engine::Files::ReadText(file), file.string()).at(0);
}

// Every authored file and every source of the game that may name a sprite, but for the sprite sheets, which draw
// them, and the gallery, which shows them all side by side.
std::vector<std::filesystem::path> FilesThatNameSprites()
{
    std::vector<std::filesystem::path> files;
    for (const char* root : {"content", "src/game"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceDir / root))
        {
            const std::filesystem::path& path = entry.path();
            const std::string name = path.filename().string();
            if (entry.is_regular_file() && !name.ends_with(".sprites.svg") &&
                path.lexically_relative(sourceDir / "content").begin()->string() != "Gallery")
                files.push_back(path);
        }
    std::ranges::sort(files);
    return files;
}

// A material among a mission's rewards once showed a picture that meant something else there: a Whetstone read as a
// sword, Rivets as a shield, Binding Thread as the store's bag and a Cut Jewel as a leader's crown. So the picture of
// every material is its own: no gear slot's emblem, and named by nothing else that the game draws. Its badge may still
// name a stat.
TEST(ItemPicturesTest, EveryCraftingMaterialHasAPictureOfItsOwn)
{
    const Node constants = ItemConstants();
    std::set<std::string> gearPictures;
    for (const Node& slot : constants.At("gearSlots").Items())
        gearPictures.insert(slot.At("icon").AsText());

    std::map<std::string, std::string> materialBySprite;
    std::map<std::string, std::string> materialByLook;
    for (const Node& material : constants.At("craftingMaterials").Items())
    {
        const std::string sprite = material.At("sprite").AsText();
        EXPECT_FALSE(gearPictures.contains(sprite)) << material.Key() << " is drawn as " << sprite;
        materialBySprite.emplace(sprite, material.Key());
        // The tonics share their bottle and tell themselves apart by their badge.
        const std::string look = sprite + "+" + material.At("badge").AsText();
        const auto [other, isNew] = materialByLook.emplace(look, material.Key());
        EXPECT_TRUE(isNew) << material.Key() << " looks the same as " << other->second;
    }
    ASSERT_FALSE(materialBySprite.empty());

    // A sprite is named with its prefix, or as the icon of a list entry.
    const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const std::filesystem::path& file : FilesThatNameSprites())
    {
        const std::string text = engine::Files::ReadText(file);
        std::set<std::string> named;
        for (const std::string_view prefix : {"Icon_", "icon: "})
            for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1))
            {
                if (at > 0 && isNamePart(text[at - 1]))
                    continue;
                size_t end = at + prefix.size();
                while (end < text.size() && isNamePart(text[end]))
                    ++end;
                named.insert(text.substr(at + prefix.size(), end - at - prefix.size()));
            }
        for (const auto& [sprite, material] : materialBySprite)
            EXPECT_FALSE(named.contains(sprite)) << material << " is drawn as " << sprite << ", which "
                                                 << file.lexically_relative(sourceDir).string() << " also shows";
    }
}

} // namespace
} // namespace packer
