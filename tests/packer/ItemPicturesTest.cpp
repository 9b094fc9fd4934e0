#include "engine/io/Files.h"
#include "packer/source/Yaml.h"

#include <gtest/gtest.h>

namespace packer
{
namespace
{

// The item table as it is authored, which the pictures of the materials are drawn from.
Node ItemConstants()
{
    const std::filesystem::path file = std::filesystem::path(GLIMMETS_SOURCE_DIR) / "content/Items/Items.yaml";
    return ParseYaml(engine::Files::ReadText(file), file.string()).at(0);
}

// A part for upgrading gear once showed the emblem of its gear slot, so that a Whetstone among a mission's rewards
// read as a sword and Rivets as a shield. Each material shows a thing of its own; its badge may still name a stat.
TEST(ItemPicturesTest, NoCraftingMaterialIsDrawnAsTheGearOfASlot)
{
    const Node constants = ItemConstants();
    std::set<std::string> gearPictures;
    for (const Node& slot : constants.At("gearSlots").Items())
        gearPictures.insert(slot.At("icon").AsText());

    std::map<std::string, std::string> materialBySprite;
    for (const Node& material : constants.At("craftingMaterials").Items())
    {
        const std::string sprite = material.At("sprite").AsText();
        EXPECT_FALSE(gearPictures.contains(sprite)) << material.Key() << " is drawn as " << sprite;
        // The tonics share their bottle and tell themselves apart by their badge.
        const std::string look = sprite + "+" + material.At("badge").AsText();
        const auto [other, isNew] = materialBySprite.emplace(look, material.Key());
        EXPECT_TRUE(isNew) << material.Key() << " looks the same as " << other->second;
    }
}

} // namespace
} // namespace packer
