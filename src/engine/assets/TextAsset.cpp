/*
 * Makes a TextAsset from the raw bytes of a "text" asset, without parsing them.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/AssetLoader.h"

namespace engine
{
namespace
{

const AssetLoader<TextAsset> loader{"text",
                                    [](const AssetData& data) { return std::make_unique<TextAsset>(data.bytes); }};

} // namespace
} // namespace engine
