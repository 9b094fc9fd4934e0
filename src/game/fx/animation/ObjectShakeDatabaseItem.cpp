/*
 * Reads the shakes from XML and groups them by name, so that one name can stand for several clips
 * and a random one is picked. Each entry finds its clip only when Clip() is first asked for it.
 */
#include "game/fx/animation/ObjectShakeDatabaseItem.h"

#include "game/assets/VAMAPI.h"
#include "game/foundation/XMLUtils.h"

namespace glimmets
{

Handle<AnimationClip> ObjectShakeData::Clip() const
{
    // Only a clip that was found is kept. While the asset is missing, each call asks for it again.
    if (clip)
        return clip;
    const Handle<Object> asset = VAMAPI::GetAsset(GetPath());
    clip = asset.As<AnimationClip>();
    if (asset && !clip)
        throw InvalidCastError(
            fmt::format("The shake '{}' names '{}', which is not an animation clip", name, GetPath()));
    return clip;
}

std::string ObjectShakeData::ToString() const
{
    return fmt::format("[ObjectShakeData:{},{},{}]", name, animationClipName, clip ? clip->Name() : "");
}

REGISTER_DATABASE_ITEM(ObjectShakeDatabaseItem, "Data/Database/XML/ShakeData.xml");

void ObjectShakeDatabaseItem::LoadFromXML(const XmlNode& node)
{
    const auto read = XMLUtils::ParseAttributeOrFail<std::string>;
    // The resting clip is an attribute of the node itself. A Shake element named "idle" would join
    // the same list.
    Add({idleAnim, read(node, "idleAnimationName")});
    for (const XmlNode& shake : node.Elements("Shake"))
        Add({read(shake, "name"), read(shake, "animationName")});
}

void ObjectShakeDatabaseItem::Add(ObjectShakeData data)
{
    auto& entries = shakes[data.Name()];
    entries.push_back(std::move(data));
}

const ObjectShakeData* ObjectShakeDatabaseItem::TryGetRandomShakeData(const std::string& name) const
{
    const auto* entries = GetAllShakeData(name);
    // A list comes into being only in Add, together with its first entry, so a list that is found
    // has something to pick.
    return entries ? &Random::Pick(*entries) : nullptr;
}

std::vector<ObjectShakeData> ObjectShakeDatabaseItem::GetAllShakeData() const
{
    std::vector<ObjectShakeData> all;
    for (const auto& [name, entries] : shakes)
        all.insert(all.end(), entries.begin(), entries.end());
    return all;
}

} // namespace glimmets
